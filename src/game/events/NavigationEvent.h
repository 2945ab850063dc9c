/*
 * Names the screens and turns the id of a change into the pair of screens that it leaves and
 * enters, by a table lookup that can also run at compile time.
 */
#pragma once

#include <array>

namespace game {

enum class ScreenName { Intro, Game, Cook, Board, Dorva, Friend };

enum class ChangeScreenId {
    IntroToGame,
    GameToCook,
    GameToBoard,
    GameToDorva,
    GameToFriend,
    CookToGame,
    CookToBoard,
    DorvaToGame,
    FriendToGame,
    BoardToGame,
};

/// A change of screen: the one that is left and the one that is entered.
struct NavigationEvent {
    ScreenName leaves;
    ScreenName enters;

    static constexpr NavigationEvent of(ChangeScreenId id) {
        using enum ScreenName;
        // The rows must stay in the order of ChangeScreenId, since the id's value is the index:
        // CookToBoard is 6 and finds {Cook, Board}. An id past the end makes at() throw.
        constexpr std::array<NavigationEvent, 10> CHANGES{{
            {Intro, Game},
            {Game, Cook},
            {Game, Board},
            {Game, Dorva},
            {Game, Friend},
            {Cook, Game},
            {Cook, Board},
            {Dorva, Game},
            {Friend, Game},
            {Board, Game},
        }};
        return CHANGES.at(static_cast<std::size_t>(id));
    }
};

} // namespace game
