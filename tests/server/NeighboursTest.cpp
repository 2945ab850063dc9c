/*
 * Checks that the art table drawn for the neighbours agrees with the clothes in the server's JSON,
 * walking both in step, so the rows must keep the order of the array.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

/// The server dresses the neighbours from one list, and their pictures are drawn from another.
TEST(Neighbours, ArePicturedInWhatTheyWear) {
    pugi::xml_document art;
    ASSERT_TRUE(art.load_file(DORVA_SOURCE_DIR "/assets/social/neighbours.xml"));
    std::string table = art.child("art").find_child_by_attribute("table", "id", "neighbours").child_value();
    // Extraction with >> splits on whitespace only.
    std::replace(table.begin(), table.end(), '|', ' ');
    std::istringstream rows{table};

    for (const auto& neighbour :
         nlohmann::json::parse(std::ifstream{DORVA_SOURCE_DIR "/assets/server/neighbours.json"})) {
        std::string who;
        std::string skipped;
        std::vector<int> pictured(5);
        rows >> who >> skipped;
        for (int& item : pictured)
            rows >> item;
        std::getline(rows, skipped);

        const std::vector<int> worn = neighbour["sdata"]["char"];
        EXPECT_EQ(neighbour["id"], "neighbour" + who);
        // Slot 4 of the worn list has no column in the table, so slot 5 is compared with the fifth
        // number.
        EXPECT_EQ(pictured, (std::vector{worn[0], worn[1], worn[2], worn[3], worn[5]})) << who;
    }
}

} // namespace
