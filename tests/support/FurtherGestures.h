#pragma once

namespace test {

class Cook;

/// How a player gets through the further steps, which no recipe plays yet.
void steamFood(Cook& cook);
void fillSteamBasket(Cook& cook);
void rollDough(Cook& cook);
void cookInWidePot(Cook& cook);
void cookRice(Cook& cook);
void bakeInOven(Cook& cook);
void grindSesame(Cook& cook);
void blendFruit(Cook& cook);

} // namespace test
