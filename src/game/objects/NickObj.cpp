/*
 * Shows a name over one of two backgrounds and lets the player's own name be edited in place. Both
 * forms of init go through show, which first drops all listeners, and only the own one listens
 * again. A press swaps the text for the input field; the loss of focus writes the name back, saves
 * it and, after a short wait, listens for presses once more.
 */
#include "game/objects/NickObj.h"

#include "engine/Runtime.h"
#include "engine/text/InputField.h"
#include "engine/text/TextField.h"
#include "game/base/AppCodes.h"
#include "game/base/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

namespace {

constexpr engine::Point TEXT_PLACE{22, 15};
constexpr engine::Size TEXT_BOX{160, 26};
/// The own tag's name ends short of the edit button, which covers the right of the box.
constexpr engine::Size OWN_TEXT_BOX{108, 26};
constexpr engine::TextStyle TEXT_STYLE{.size = 20, .colour = BUTTER, .bold = true, .fit = engine::Fit::Shrink};
constexpr std::size_t LONGEST_NICK = 12;
constexpr Text DEFAULT_NICK{.ko = "타볼린", .en = "DORVA"};

} // namespace

NickObj::NickObj() {
    const auto& atlas = Assets::getAtlas();
    _friendBg = untouchable(addAt(*this, {-25, 6}, atlas.texture("friNickBg0000")));
    _ownBg = untouchable(add<engine::Image>(atlas.texture("nickBg0000")));
    _editBtn = addAt<engine::Button>(*this, {157, 1}, atlas.texture("nickBtn0000"));
    _winMark = untouchable(addAt(*this, {-35, -5}, atlas.texture("winMarkS0000")));
    _name = addAt<engine::TextField>(*this, TEXT_PLACE, TEXT_BOX, "", TEXT_STYLE);
    _input = addAt<engine::InputField>(*this, TEXT_PLACE, engine::runtime().keyboard(), OWN_TEXT_BOX, TEXT_STYLE,
                                       LONGEST_NICK);
    _input->setVisible(false);
}

void NickObj::init() {
    const DataMgr& data = DataMgr::getInstance();
    show(data.getNick(), true);
    // show has just hidden the mark, so this has to come after it.
    _winMark->setVisible(data.getDayKing() && data.getDayKing()->id == AppCodes::getInstance().DEVICE_ID);
    listenForEdit();
}

void NickObj::init(const std::string& friendsNick) {
    show(friendsNick, false);
}

void NickObj::destroy() {
    // The blur comes while focusLost is still heard, so endEdit can keep the edit; the clear then
    // also drops the wait that endEdit began.
    _input->blur();
    _scope.clear();
}

void NickObj::show(const std::string& nick, bool own) {
    // An open edit ends before the name changes. Ending later, it would put the old input over the
    // new name, even a friend's.
    destroy();
    _friendBg->setVisible(!own);
    _ownBg->setVisible(own);
    _editBtn->setVisible(own);
    _winMark->setVisible(false);
    _name->setBox(own ? OWN_TEXT_BOX : TEXT_BOX);
    _name->setText(nick);
}

void NickObj::listenForEdit() {
    onPress(_scope, *_name, [this] { beginEdit(); });
    onPress(_scope, *_editBtn, [this] { beginEdit(); });
}

void NickObj::beginEdit() {
    playSound(SOUND_NICK);
    _input->setText(_name->text());
    _input->setVisible(true);
    _name->setVisible(false);
    _input->focus();
    // Presses are dropped during the edit, since a second beginEdit would put the old name back
    // into the input.
    _scope.clear();
    _scope.on(_input->focusLost, [this] { endEdit(); });
}

void NickObj::endEdit() {
    // An emptied field gives the default name, so the tag does not go blank.
    const std::string nick = _input->text().empty() ? DEFAULT_NICK.str() : _input->text();
    _name->setText(nick);
    DataMgr::getInstance().setNick(nick);
    DataMgr::getInstance().saveLocal();
    playSound(SOUND_NICK);
    _name->setVisible(true);
    _input->setVisible(false);

    _scope.clear();
    // The touch that ended the edit must not start the next one.
    _scope.after(0.1s, [this] { listenForEdit(); });
}

} // namespace game
