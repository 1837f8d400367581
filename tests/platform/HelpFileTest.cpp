// The help file: written and read back, and damaged files.
#include <gtest/gtest.h>

#include "platform/HelpFile.h"

namespace tarvelle {
namespace {

TEST(HelpFile, ReadsBackWhatItWrote) {
    HelpFile file;
    HelpTopic t;
    t.number = 3012;
    t.title = "Baker's Game";
    t.heading = "FreeCell type";
    t.keywords = {"FreeCell type"};
    t.paragraphs = {"One line\nwith a break.", "Second."};
    t.rules = {"One deck of 52 cards."};
    file.topics.push_back(t);
    const std::string text = formatHelpFile(file);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    const auto back = parseHelpFile(text);
    ASSERT_TRUE(back);
    const HelpTopic* page = back->find(3012);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title, "Baker's Game");
    EXPECT_EQ(page->heading, "FreeCell type");
    EXPECT_EQ(page->paragraphs, (std::vector<std::string>{"One line with a break.", "Second."}));
    EXPECT_EQ(page->rules, t.rules);
    EXPECT_EQ(back->find(3013), nullptr);
}

TEST(HelpFile, DamagedFiles) {
    std::string error;
    EXPECT_FALSE(parseHelpFile("", &error));
    EXPECT_FALSE(parseHelpFile("[Topic 3000]\nTitle=Klondike\n", &error));
    EXPECT_FALSE(error.empty());
    // Bad topic numbers and lines without a topic are passed over; the first of two equal numbers stands;
    // a topic without a title gets one.
    const auto file = parseHelpFile(
        "[Tarvelle help 1]\nTitle=stray\n[Topic 12x]\nTitle=bad\n[Topic 99999999999]\nTitle=too long\n"
        "[Topic 7]\nno equals sign\nText=kept\n[Topic 7]\nTitle=second\n[Topic 8]\n");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->topics.size(), 2u);
    EXPECT_EQ(file->find(7)->paragraphs, std::vector<std::string>{"kept"});
    EXPECT_EQ(file->find(7)->title, "Topic 7");
    EXPECT_EQ(file->find(8)->title, "Topic 8");
}

}  // namespace
}  // namespace tarvelle
