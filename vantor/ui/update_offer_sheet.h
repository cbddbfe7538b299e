#pragma once
// The offer of an available update: its version, release date and notes, and a button that
// opens its download page (this build installs nothing by itself). However it is closed, the
// offer counts as dismissed, so the same build is not offered again by itself.

#include "vantor/services/updates/update_info.h"

class QDialog;

namespace vantor::ui {

class MainWindow;

class UpdateOfferSheet {
public:
    static QDialog* show(MainWindow& window, const UpdateInfo& update);
};

}  // namespace vantor::ui
