#pragma once
// The other layout switchers running beside this program, for the tray's and the Settings
// tab's warning. Refreshed at start-up, when the window comes back and when the user clicks
// the tray's warning.

#include <functional>
#include <string>
#include <vector>

#include "runtime/observable.h"

namespace vantor {

class CompetitorWatch {
public:
    using Scan = std::function<std::vector<std::string>()>;

    explicit CompetitorWatch(Scan scan) : scan_(std::move(scan)) {}
    CompetitorWatch(const CompetitorWatch&) = delete;
    CompetitorWatch& operator=(const CompetitorWatch&) = delete;

    const runtime::Observable<std::vector<std::string>>& running() const { return running_; }
    void refresh();
    // "xneur, punto.exe": the names for the warning's text.
    static std::string joinedNames(const std::vector<std::string>& names);

private:
    Scan scan_;
    runtime::Observable<std::vector<std::string>> running_;
};

}  // namespace vantor
