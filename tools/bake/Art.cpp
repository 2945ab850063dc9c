/*
 * Turns the manifests into finished picture files in three stages. Order first reads every
 * manifest and sorts its entries into atlases, rigs and single pictures, then renders all the
 * pictures, and then writes the files. Rendering and writing each run in parallel, and the second
 * starts only when the first is done, because the atlases and sheets are made from rendered
 * pictures. Errors gain the names of the picture and the manifest on their way out.
 */
#include "bake/Art.h"

#include "bake/Atlas.h"
#include "bake/Composer.h"
#include "bake/Rig.h"
#include "bake/Sheets.h"
#include "engine/render/Codec.h"

namespace bake {

namespace {

constexpr int JPEG_QUALITY = 90;

// The handler belongs to the whole function, so an error from any field or from composing the
// drawing is passed on with the picture's name in front.
Picture pictureOf(const Element& source, const std::string& name) try {
    const auto box = source.numbers("box");
    if (box.size() != 4)
        fail("a box is four numbers");
    return {.name = name,
            .origin = source.file().name,
            .svg = compose(source),
            .box = engine::Rect{box[0], box[1], box[2], box[3]},
            .fitMargin = source.has("fit") ? std::optional(source.number("fit")) : std::nullopt,
            .largestZoom = source.number("zoom", 100),
            .outlined = source.get("outline", "no") == "yes"};
} catch (const std::exception& problem) {
    fail(name + ": " + problem.what());
}

/// The element itself, or one copy for each language when it carries labels.
std::vector<Element> framesOf(const Element& picture) {
    // An English label marks a picture as translated. Its copies come in the fixed order ko, en,
    // ja, and as they share one name, readAtlas gives them successive numbers, such as 0000, 0001
    // and 0002.
    if (!picture.has("en"))
        return {picture};
    std::vector<Element> frames;
    for (const char* language : {"ko", "en", "ja"}) {
        frames.push_back(picture);
        // The drawing finds its language and its words through these parameters, so each copy must
        // have been given its own before pictureOf composes it.
        frames.back().params().set("lang", language);
        frames.back().params().set("label", picture.get(language));
    }
    return frames;
}

/// What the manifests ask for, by where it goes.
class Order {
public:
    void read(const Element& manifest) try {
        // Frame numbers start again with each manifest, while the atlases go on growing. Two
        // manifests that add the same sequence to one atlas therefore collide at 0000, which
        // readAtlas reports.
        _nextFrame.clear();
        for (const Element& entry : manifest.entries()) {
            if (entry.tag() == "atlas")
                readAtlas(entry);
            else if (entry.tag() == "rig")
                _rigs[entry.get("set")].add(entry);
            else if (entry.tag() == "single")
                _singles.push_back(pictureOf(entry, entry.get("name")));
            else
                fail("<" + std::string(entry.tag()) + "> does not belong in a manifest");
        }
    } catch (const std::exception& problem) {
        fail(manifest.file().name + ": " + problem.what());
    }

    // Must run after the last read, since it keeps pointers into the vectors, and a vector that
    // grows may move its pictures.
    void render(const Folders& folders) {
        std::vector<Picture*> all;
        const auto collect = [&all](std::vector<Picture>& pictures) {
            for (Picture& picture : pictures)
                all.push_back(&picture);
        };
        collect(_singles);
        for (auto& [name, pictures] : _atlases)
            collect(pictures);
        for (auto& [name, rig] : _rigs)
            collect(rig.parts());
        // The flat list lets pictures from all atlases, rigs and singles share the workers. Each
        // job touches one picture only.
        inParallel(all.size(), [&](std::size_t i) { all[i]->render(folders); });
    }

    void write(const Folders& folders) {
        std::vector<std::function<void()>> jobs;
        for (auto& atlas : _atlases) {
            // The jobs refer to the map's own entry and not to a copy, so it must stay in place
            // until inParallel returns below.
            jobs.emplace_back([&] { writeAtlas(folders, "atlases/" + atlas.first, atlas.second); });
            jobs.emplace_back([&] { writeAtlasSheet(folders, atlas.first, atlas.second); });
        }
        for (auto& rig : _rigs)
            jobs.emplace_back([&] { writeRig(folders, rig.first, rig.second); });
        for (const Picture& single : _singles)
            jobs.emplace_back([&] { writeSingle(folders, single); });
        inParallel(jobs.size(), [&jobs](std::size_t i) { jobs[i](); });
    }

private:
    void readAtlas(const Element& atlas) {
        const std::string atlasName = atlas.get("name");
        auto& pictures = _atlases[atlasName];
        for (const Element& entry : atlas.entries())
            for (const Element& frame : framesOf(entry)) {
                const std::string sequence = frame.get("name");
                const std::string name =
                    sequence + std::to_string(10000 + _nextFrame[atlasName + '/' + sequence]++).substr(1);
                for (const Picture& earlier : pictures)
                    if (earlier.name == name)
                        fail(name + " is already in " + atlasName + ", from " + earlier.origin);
                // The finished name goes in separately, as the entry itself holds only the name of
                // the sequence.
                pictures.push_back(pictureOf(frame, name));
            }
    }

    static void writeRig(const Folders& folders, const std::string& name, Rig& rig) {
        const std::string xml = rig.xml();
        writeTakeSheets(folders, name, xml, rig.parts());
        writeAtlasSheet(folders, name + "-parts", rig.parts());
        writeAtlas(folders, "rigs/" + name, rig.parts());
        writeFile(folders.output / "rigs" / (name + ".skeleton.xml"), xml);
    }

    static void writeSingle(const Folders& folders, const Picture& single) {
        // A name that ends in .jpg already has its extension and selects JPEG; any other gets .png
        // added.
        const bool jpeg = single.name.ends_with(".jpg");
        writeFile(folders.output / (jpeg ? single.name : single.name + ".png"),
                  cached(folders, single.key() + (jpeg ? ".jpg" : ".png"), [&] {
                      return jpeg ? engine::encodeJpeg(single.whole(), JPEG_QUALITY)
                                  : engine::encodePng(single.whole());
                  }));
    }

    std::map<std::string, std::vector<Picture>> _atlases;
    std::map<std::string, Rig> _rigs;
    std::vector<Picture> _singles;
    std::map<std::string, int> _nextFrame;
};

} // namespace

void bakeArt(const Folders& folders) {
    const Library library(folders.sources);
    Order order;
    for (const Element& manifest : library.manifests())
        order.read(manifest);
    order.render(folders);
    order.write(folders);
}

} // namespace bake
