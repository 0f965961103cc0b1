/*
 * Checks how resources are looked up and how JSON, property lists and settings files are read,
 * with small files that the tests write into their own data folder. The parsers report bad text by
 * an empty result, plist::Load by an empty dictionary and a logged error, and settings::Load by a
 * throw.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, EarlierResourceFoldersHideLaterOnes) {
  for (const char* file :
       {"low/Notes/A.txt", "low/Notes/B.txt", "high/Notes/B.txt", "high/Notes/C.md"}) {
    // Each file holds its own path as text, so a read tells which folder it came from.
    ASSERT_TRUE(files::Write(files::InDataFolder(file), file));
  }
  resources::AddFolder(files::InDataFolder("low"));
  resources::AddFolder(files::InDataFolder("high"));

  EXPECT_EQ(resources::Read("Notes/A", ".txt"), "low/Notes/A.txt");
  // B is in both folders and the one added last wins, while A, found only in the first, still
  // shows through.
  EXPECT_EQ(resources::Read("Notes/B", ".txt"), "high/Notes/B.txt");
  EXPECT_FALSE(resources::Exists("Notes/C", ".txt"));
  // B is listed once although two folders have it, and C is left out for its extension.
  EXPECT_EQ(resources::List("Notes", ".txt"), (std::vector<std::string>{"Notes/A", "Notes/B"}));
  // A.txt is a file and cannot serve as a folder, so the write has to fail.
  EXPECT_FALSE(files::Write(files::InDataFolder("low/Notes/A.txt/below"), "x"));
}

TEST_F(StorageTest, JsonTellsKindsApartAndWritesAscii) {
  const Value reply =
      json::Parse(R"({"big":5000000000,"whole":2.0,"tiny":1e-7,"none":null})").value();
  EXPECT_TRUE(reply["big"].IsInteger());
  // 5000000000 is above 2147483647, the largest 32-bit value, so only the 64-bit read gives a
  // number.
  EXPECT_EQ(reply["big"].AsInt(), std::nullopt);
  EXPECT_EQ(reply["big"].AsInt64(), 5000000000);
  EXPECT_TRUE(reply["whole"].IsReal());
  EXPECT_EQ(reply["tiny"].Text(), "0.0000001");
  EXPECT_TRUE(reply.Has("none"));
  EXPECT_TRUE(reply["missing"]["deeper"].IsNull());
  // A key given twice keeps its first place and takes its last value.
  EXPECT_EQ(json::Write(json::Parse(R"({"a":1,"b":{"c":2,"c":3},"a":[4]})").value()),
            R"({"a":[4],"b":{"c":3}})");

  // Keys keep the order they were given in, and 0.1f is written as 0.1, without the digits that
  // widening it to double would add.
  EXPECT_EQ(json::Write(Value::Dictionary({{"z", "Zoë\""}, {"a", Value::List({1, 0.1f, true})}})),
            R"({"z":"Zo\u00eb\"","a":[1,0.1,true]})");
  // The last text is well formed but nested 100000 deep, and is refused like the broken ones.
  for (const std::string& bad : {std::string(), std::string("{\"a\":"), std::string("<html>"),
                                 std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_FALSE(json::Parse(bad)) << bad.substr(0, 10);
  }
}

TEST_F(StorageTest, PropertyListsSurviveARoundTripAndBadOnesAreNamed) {
  const Value table = Value::Dictionary(
      {{"text", " a < b & c "},
       {"empty", ""},
       {"waves",
        Value::List({Value::List(), Value::Dictionary({{"hp", 12}, {"x", 1.5f}}), false})}});
  EXPECT_EQ(plist::Parse(plist::Write(table)), table);

  // In turn: no text, another version, a root that is no dictionary, and a key without a value.
  for (const char* bad :
       {"", R"(<plist version="2.0"><dict/></plist>)", R"(<plist version="1.0"><array/></plist>)",
        R"(<plist version="1.0"><dict><key>a</key></dict></plist>)"}) {
    EXPECT_FALSE(plist::Parse(bad)) << bad;
  }

  resources::AddFolder(dataFolder());
  files::Write(files::InDataFolder("Bad.plist"),
               R"(<plist version="1.0"><dict><key>hp</key><integer>x</integer></dict></plist>)");
  EXPECT_EQ(plist::Load("Bad"), Value::Dictionary());
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Bad: bad value under \"hp\""});
}

TEST_F(StorageTest, SettingsAreReadAndABadLineIsNamedButNotShown) {
  const std::string file = files::InDataFolder("settings.conf");
  files::Write(file, "# note\r\n url = https://a.example/?b=c#d \r\nempty =\nhunter2\n");
  try {
    settings::Load(file);
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("line 4"), std::string::npos);
    EXPECT_EQ(std::string(error.what()).find("hunter2"), std::string::npos);
  }
  // The lines before the bad one stay loaded after the throw. Only the first equals sign splits a
  // line, and a # inside a value starts no comment.
  EXPECT_EQ(settings::Get("url"), "https://a.example/?b=c#d");
  EXPECT_EQ(settings::Get("empty", "fallback"), "");
  EXPECT_EQ(settings::Get("absent", "fallback"), "fallback");
  EXPECT_THROW(settings::Load(file + ".missing"), std::runtime_error);
  EXPECT_NO_THROW(settings::Load(resources::AuthoredFolder() + "/../settings.example"));
}

}  // namespace
}  // namespace engine
