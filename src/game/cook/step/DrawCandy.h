#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"

#include <map>

namespace game {

class KettleObj;

/// The chocolate pen: the face of the fox or the dormouse appears part by part, each by a gesture of its own. The
/// dormouse first has its two ears poured and put on.
class DrawCandy : public CookStep {
public:
    explicit DrawCandy(CookServices& cook);

    void init(int kind) override;
    void destroy() override;

private:
    enum PenFrame { Dark, Milk, Cream };

    [[nodiscard]] std::vector<Act> foxActs();
    [[nodiscard]] std::vector<Act> dormouseActs();
    [[nodiscard]] Act tapOn(std::string_view part, std::function<void()> done);
    [[nodiscard]] Act dab(std::string_view part, PenFrame ink);
    [[nodiscard]] Act stroke(std::string_view part, float lineBelow);
    [[nodiscard]] Act pourEar(std::string_view ear);
    [[nodiscard]] Act attachEar(std::string_view part, engine::Point home);
    void usePen(PenFrame ink, engine::Point at);
    void showBody();

    std::map<std::string_view, engine::Clip*> _parts;
    engine::Clip* _pen;
    engine::Quad* _touchArea;
    KettleObj* _kettle;
};

} // namespace game
