#pragma once
// The maker's other applications, shown in the "Our apps" row and its sheet: a fixed table of
// our own (nothing is fetched), with the row's title and each app's line per language,
// English where a language is missing.

#include <string>
#include <vector>

namespace vantor::ui {

struct OurApp {
    std::string id;
    std::string name;
    std::string storeProductId;  // empty until the app has a store listing
    std::string webPage;         // the page that always works
    unsigned logoColor = 0;      // 0xRRGGBB of its round logo
    bool operator==(const OurApp&) const = default;
};

class OurApps {
public:
    static const std::vector<OurApp>& all();
    static std::string title(const std::string& language);
    static std::string description(const OurApp& app, const std::string& language);
    // The addresses to try in order: the store application's own link where there is a store
    // application to take it (Windows) and the app has a listing, then the web page.
    static std::vector<std::string> links(const OurApp& app, bool storeApplicationExists);
};

}  // namespace vantor::ui
