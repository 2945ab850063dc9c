#pragma once

namespace test {

class Cook;

/// How a player gets through the steps at the sink, the board and the freezer.
void washFruit(Cook& cook);
void cutFruit(Cook& cook);
void makeMould(Cook& cook);
void fillMould(Cook& cook);
void freeze(Cook& cook);
void unmould(Cook& cook);
void drawFace(Cook& cook);

} // namespace test
