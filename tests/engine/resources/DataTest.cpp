/*
 * Checks how Data::Parse turns YAML text into a tree read by key and index, and how it reports
 * faults. Each test parses a literal; the second argument is only the name that error messages
 * carry.
 */
#include "engine/resources/Data.h"

#include <gmock/gmock.h>

namespace {

TEST(Data, TellsNothingFromTextAndNumbers) {
    const Data map = Data::Parse(R"(
empty:
tilde: ~
word: null
quoted: "~"
single: ''
number: -2.5e1
text: 12 cats
flag: true
)",
                                 "Kinds.yaml");
    // A missing value, a tilde and a bare null all count as nothing, while the quoted tilde and
    // the empty quotes stay text.
    for (const char* key : {"empty", "tilde", "word"}) EXPECT_TRUE(map[key].IsNothing()) << key;
    EXPECT_EQ(map["quoted"].AsText(), "~");
    EXPECT_EQ(map["single"].AsText(), "");
    EXPECT_EQ(map["number"].AsNumber(), -25);
    EXPECT_FALSE(map["text"].IsNumber());
    EXPECT_TRUE(map["flag"].AsBool());
    EXPECT_EQ(map["flag"].Key(), "flag");
}

TEST(Data, AnAliasSharesWhatItsAnchorHolds) {
    const Data map = Data::Parse("first: &pair [1, {a: 2}]\nsecond: *pair\nlast: [3]\n", "Aliases.yaml");
    // The alias leads to the very node of its anchor and not to an equal copy, so both have one
    // identity.
    EXPECT_EQ(map["first"].Identity(), map["second"].Identity());
    EXPECT_EQ(map["second"].Items()[1]["a"].AsInt(), 2);
    EXPECT_NE(map["first"].Identity(), map["last"].Identity());
}

TEST(Data, AFaultNamesItsLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"a: 1\nb: &me [*me]\n", "Faults.yaml:2: a value cannot contain itself"},
        {"a: 1\na: 2\n", "Faults.yaml:2: the key 'a' is repeated"},
        {"a: 1\nb: [1, 2\n", "Faults.yaml:3: "},
        {"a: 1\n\tb: 2\n", "Faults.yaml:2: "},
    };
    for (const auto& [yaml, problem] : faults)
        EXPECT_THAT([&] { Data::Parse(yaml, "Faults.yaml"); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(problem)))
            << yaml;
}

TEST(Data, ReadsOnlyTheFirstDocument) {
    EXPECT_EQ(Data::Parse("a: 1\n---\na: 2\n", "Two.yaml")["a"].AsInt(), 1);
    EXPECT_TRUE(Data::Parse("", "Empty.yaml").IsNothing());
}

}  // namespace
