#pragma once
// Walks through every screen and sheet of the window in the given languages and saves a
// picture of each as "<language>-<screen>.png" in a folder: the pictures in the README and a
// quick way to look at every layout, right to left included.

#include <filesystem>
#include <string>
#include <vector>

#include "vantor/ui/ui_context.h"

namespace vantor::ui {

class ScreenshotTour {
public:
    // Fills the settings with sample lists first. Returns the number of pictures written.
    static int run(UiServices& services, const std::filesystem::path& folder,
                   const std::vector<std::string>& languages);
};

}  // namespace vantor::ui
