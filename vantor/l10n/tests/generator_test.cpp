// Runs the real catalogue generator on small catalogues in a temporary folder: each fault must
// stop the build with a message that names the language and the key.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "test_support/temp_folder.h"

namespace {

using vantor::testing::TempFolder;

struct GeneratorRun {
    int code = -1;
    std::string err;
};

std::string quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

GeneratorRun runGenerator(const TempFolder& folder, const std::vector<std::string>& files) {
    std::string command =
        quote(VANTOR_PYTHON) + " " + quote(VANTOR_L10N_GENERATOR) + " " + quote((folder / "out").string());
    for (const std::string& file : files) command += " " + quote((folder / file).string());
    command += " 2>" + quote((folder / "err").string()) + "; echo $? >" + quote((folder / "code").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return {std::stoi(folder.read("code")), folder.read("err")};
}

const std::string kEnglish = R"({
  "@@locale": "en", "@@rightToLeft": false,
  "hello": "Hello",
  "greet": "Hi, {name}: {count} new",
  "@greet": {"placeholders": {"name": {"type": "String"}, "count": {"type": "int"}}},
  "appTitle": "Vantor",
  "@appTitle": {"sameInAllLanguages": true}
})";

const std::string kRussian = R"({
  "@@locale": "ru", "@@rightToLeft": false,
  "hello": "Привет",
  "greet": "{count} новых, {name}",
  "appTitle": "Vantor"
})";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct RefusalCase {
    const char* name;
    std::map<std::string, std::string> files;  // file name -> content
    const char* message;                       // part of the error the generator must print
};

TEST(CatalogueGenerator, AcceptsMatchingCataloguesAndWritesOneClassPerLanguage) {
    TempFolder folder;
    folder.write("en.json", kEnglish);
    folder.write("ru.json", kRussian);
    const GeneratorRun run = runGenerator(folder, {"en.json", "ru.json"});
    ASSERT_EQ(run.code, 0) << run.err;
    for (const char* file : {"app_localizations.h", "app_localizations_en.h", "app_localizations_ru.cpp",
                             "catalogue_table.cpp"}) {
        EXPECT_TRUE(folder.exists(std::string("out/vantor/l10n/") + file)) << file;
    }
    const std::string abstract = folder.read("out/vantor/l10n/app_localizations.h");
    EXPECT_NE(abstract.find("std::string greet(const std::string& name, std::int64_t count) const"),
              std::string::npos);
}

TEST(CatalogueGenerator, RefusesFaultyCataloguesNamingLanguageAndKey) {
    const std::vector<RefusalCase> cases = {
        {"missing key",
         {{"ru.json", replaced(kRussian, R"("hello": "Привет",)", "")}},
         "ru: key 'hello': is missing"},
        {"extra key",
         {{"ru.json", replaced(kRussian, R"("hello")", R"("extra": "x", "hello")")}},
         "ru: key 'extra': is not a key of en.json"},
        {"renamed placeholder",
         {{"ru.json", replaced(kRussian, "{name}", "{nom}")}},
         "ru: key 'greet': has placeholders {count} {nom} but the English text has {count} {name}"},
        {"dropped placeholder",
         {{"ru.json", replaced(kRussian, ", {name}", "")}},
         "ru: key 'greet': has placeholders {count} but the English text has {count} {name}"},
        {"stray brace", {{"ru.json", replaced(kRussian, "Привет", "При{вет")}}, "ru: key 'hello': a brace"},
        {"invalid JSON",
         {{"ru.json", replaced(kRussian, R"("hello": "Привет",)", R"("hello": "Привет")")}},
         "ru.json: not valid JSON"},
        {"not UTF-8",
         {{"ru.json", replaced(kRussian, "Привет", "\xcf\xf0\xe8\xe2\xe5\xf2")}},
         "ru.json: not UTF-8"},
        {"key given twice",
         {{"ru.json", replaced(kRussian, R"("hello")", R"("hello": "a", "hello")")}},
         "key 'hello' is given twice"},
        {"empty text",
         {{"ru.json", replaced(kRussian, "Привет", " ")}},
         "ru: key 'hello': the text is empty"},
        {"fixed text translated",
         {{"ru.json", replaced(kRussian, R"("appTitle": "Vantor")", R"("appTitle": "Вантор")")}},
         "ru: key 'appTitle': must read the same in every language"},
        {"locale not the file's",
         {{"ru.json", replaced(kRussian, R"("@@locale": "ru")", R"("@@locale": "uk")")}},
         "ru.json: \"@@locale\" must be \"ru\""},
        {"direction missing",
         {{"ru.json", replaced(kRussian, R"("@@rightToLeft": false,)", "")}},
         "ru.json: \"@@rightToLeft\" must be true or false"},
        {"description outside English",
         {{"ru.json", replaced(kRussian, R"("hello")", R"("@hello": {"description": "x"}, "hello")")}},
         "ru: key 'hello': key descriptions belong in en.json only"},
        {"undeclared English placeholder",
         {{"en.json", replaced(kEnglish, "Hello", "Hello {who}")}},
         "en: key 'hello': the text uses {who} but the description declares none"},
        {"untyped placeholder",
         {{"en.json", replaced(kEnglish, R"({"type": "int"})", "{}")}},
         "en: key 'greet': placeholder 'count' needs a type"},
        {"key that is a C++ keyword",
         {{"en.json", replaced(kEnglish, R"("hello")", R"("delete": "Delete", "hello")")}},
         "en: key 'delete': a key is a lowerCamelCase name"},
        {"no English template", {{"en.json", ""}}, "en.json: the English template is missing"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::map<std::string, std::string> files = {{"en.json", kEnglish}, {"ru.json", kRussian}};
        for (const auto& [name, content] : c.files) files[name] = content;
        std::vector<std::string> names;
        for (const auto& [name, content] : files) {
            if (content.empty()) continue;  // an empty entry leaves the file out
            folder.write(name, content);
            names.push_back(name);
        }
        const GeneratorRun run = runGenerator(folder, names);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(folder.exists("out/vantor/l10n/app_localizations.h"))
            << "nothing is written on a refusal";
    }
}

}  // namespace
