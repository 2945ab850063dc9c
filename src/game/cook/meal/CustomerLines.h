/*
 * Holds the customers' speech as three compile-time tables: requests, remarks while waiting, and
 * praise. A row is one Text, filled in the order Korean, English, Japanese, with its line breaks
 * written into the string. std::to_array takes the length from the rows, so a line can be added or
 * dropped without correcting a count; code that picks a row should go by the table's size(). The
 * tables are inline, so the source files that include this header share one copy.
 */
#pragma once

#include "game/base/Text.h"

#include <array>

/// What customers say. Each language has its own list: the lines of a row need not mean the same.
namespace game::CustomerLines {

// Five requests for a dish. Text's members are filled by position here, so two strings swapped
// within a row still compile and come out in the wrong language.
inline constexpr auto ORDER = std::to_array<Text>({
    {"맛있는\n음식 주세요!", "Please make something delicious!", "おいしい\n料理を\nください."},
    {"어서 요리해\n주세요~", "Come on, please serve tasty dish quickly~", "早く\n料理して\nください."},
    {"오늘은\n어떤 요리가\n나올까?", "What kind of food will be served today?",
     "今日は\nどんな料理が\n出てくるのかな？"},
    {"2인분같은\n1인분 주세요~", "Please serve dish that is even enough for 2 persons.",
     "2人前のような\n1人前をください."},
    {"현기증나요.\n어서주세요!", "I can't wait any longer.\n Give me the food.", "目眩がします.\n早くください."},
});

// Ten remarks about food that is not eaten yet, from joy to impatience. None speaks of a taste
// already known, and a new one should keep to that, since only the table tells the moods apart.
inline constexpr auto WAIT = std::to_array<Text>({
    {"기대된다", "I'm so excited about the dish.", "楽しみ～"},
    {"다 먹어버리고\n싶어!", "I want eat it all.", "全部食べてしまいたい"},
    {"정말\n맛있겠다!", "It looks so delicious!", "本当に美味しそう"},
    {"언제까지\n기다리게\n할거죠?", "How much more do I have to wait?", "いつまで\n待たせるつもり？"},
    {"음~스멜~", "Umm… the smell is good~~", "ふむ～いい匂いだ~"},
    {"오늘만을\n기다려왔어!", "I have been waiting for this moment.", "今日だけを\n待って来た"},
    {"무슨맛일까?", "I wonder how it will taste like.", "何味かな?"},
    {"뱃가죽이\n등가죽에\n달라붙겠어요!", "I'm famished.", "お腹ぺこぺこ～待ちくたびれちゃうよ."},
    {"꼬르륵..", "(stomach rumbling)", "ぐうぐう"},
    {"다 먹을 수\n있을까?!", "Is it possible to eat all of this?", "食べ切れるのか?"},
});

/// The last has no English.
inline constexpr auto PRAISE = std::to_array<Text>({
    {"궁극의\n맛이다!", "This is absolutely fantastic taste.", "究極の味だ"},
    {"이게 바로\n엄마의 손맛!", "I can feel the warmth of my mother's dish.", "これがまさに母の味!"},
    {"정말\n맛있어요!", "So good!", "本当においしい!"},
    {"매일 매일\n먹고 싶어!", "It will be okay, even if I start diet from tomorrow.", "毎日食べたい！"},
    {"다이어트는\n내일부터!", "I feel like I'm in heaven right now!", "ダイエットは\n明日から!"},
    {"천상의\n맛이다!", "Ohhhhh my gosh!!", "天上の味だな!"},
    {"오오옷!\n오오오오옷!", "What a wonderful taste!", "おお！おおおおっ!"},
    {"실로 마법의\n맛이다!", "Deep, sweet and rich flavors are harmonizing in my mouth!", "これは実に\n魔法の味だ!"},
    {"깊고 달콤하게\n풍부한 음색으로\n입안에서 연주를\n하고 있어!", "Wait a minute! This is epic!",
     "深く甘く豊かな音色で,\n口の中で演奏をしている!"},
    {"아..아니!\n맛이..살아있어!", "Gosh~ It's so good.", "ああ...いや!\n味が...生きている!"},
    {"꺄아~\n너무 맛있어.", "I can taste nature from this cusine!", "きゃあ~\nおいしすぎる~"},
    {"자연의 맛이\n느껴져!", "Even if I have to pay all of my money, I will still buy this dish!",
     "自然の味が\n感じられる!"},
    {"억만금을\n주더라도\n사먹을거야!", "What's your secret recipe? It's absolutely marvelous!",
     "いくら払おうと\n食べてしまう味だ!"},
    {"비법이 뭐지??\n너무 맛있어!!", "I am so touched by the taste.", "裏技は何?\n美味しすぎる!"},
    {"너무 맛있어서\n눈물이나요.", "The angels are blowing trumpets in my mind!", "とてもおいしくて涙が出てくる"},
    {"머릿속에서\n종소리가 들리는\n맛이에요.", "(Slurp! Slurp! Slurp!)", "頭の中で鐘の音がする味です."},
    {"호로록!\n호로록!\n호로록!", "It cannot be this tasty!", "するする!\nするする!\nするする!"},
    {"이렇게\n맛있으면\n반칙이야!", "If the food is delicious, then it's 0 calorie!",
     "こんなに\n美味しいとは\n反則だ!"},
    {"맛있는 건\n0칼로리.", "Please take care of my fridge too!", "おいしいのは\n0カロリ~"},
    {"우리집\n냉장고도\n부탁해!", "", "我が家の\n冷蔵庫も\nよろしく!"},
});

} // namespace game::CustomerLines
