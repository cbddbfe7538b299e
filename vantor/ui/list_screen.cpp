#include "vantor/ui/list_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QToolButton>

#include "app_ui_kit/settings_list_row.h"
#include "app_ui_kit/sheets.h"
#include "runtime/utf.h"
#include "vantor/settings/word_list.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/model/list_eviction.h"
#include "vantor/ui/replacement_sheet.h"

namespace vantor::ui {
namespace {

using runtime::utf16ToUtf8;
using runtime::utf8ToUtf16Lossy;

struct ListTexts {
    std::string title, explanation, empty, addTooltip;
};

ListTexts textsOf(ListKind kind, const l10n::AppLocalizations& t) {
    switch (kind) {
        case ListKind::undoneWords:
            return {t.undoneWordsLabel(), t.undoneWordsSubtitle(), t.undoneWordsEmpty(), t.wordListAdd()};
        case ListKind::allowedWords:
            return {t.allowedWordsLabel(), t.allowedWordsSubtitle(), t.allowedWordsEmpty(), t.wordListAdd()};
        case ListKind::replacements:
            return {t.replacementsLabel(), t.replacementsSubtitle(), t.replacementsEmpty(),
                    t.replacementsAddTitle()};
        case ListKind::excludedApps:
            return {t.excludedAppsLabel(), t.excludedAppsSubtitle(), t.excludedAppsEmpty(),
                    t.excludedAppsAdd()};
    }
    return {};
}

const char* keyOf(ListKind kind) {
    switch (kind) {
        case ListKind::undoneWords:
            return "undoneWordsScreen";
        case ListKind::allowedWords:
            return "allowedWordsScreen";
        case ListKind::replacements:
            return "replacementsScreen";
        case ListKind::excludedApps:
            return "excludedAppsScreen";
    }
    return "listScreen";
}

}  // namespace

ListScreen::ListScreen(MainWindow& window, ListKind kind, std::u16string prefilledExpansion)
    : ScreenPage(keyOf(kind), textsOf(kind, window.texts()).title, [&window] { window.pop(); }),
      window_(window),
      kind_(kind) {
    const ListTexts texts = textsOf(kind, window.texts());
    const auto& t = window.texts();
    closeButton_ = addLeadingAction("closeSelection", "✕", t.cancel(), [this] { leaveSelection(); });
    addButton_ = addAction("addButton", "+", texts.addTooltip, [this] { add_(); });
    allButton_ = addAction("selectAllButton", "☑", t.selectAll(), [this] { selectAll(); });
    deleteButton_ = addAction("deleteButton", "✂", t.deleteLabel(), [this] { deleteSelected(); });
    moreButton_ = addAction("moreButton", "⋯", t.listInfoTooltip(), [this] { more_(); });
    group_ = addGroup();

    AppSettings& settings = window.services().settings;
    auto refill = [this](const auto&) { fill_(); };
    switch (kind) {
        case ListKind::undoneWords:
            bindings_.watch<WordList>(settings.undoneWords(), refill);
            break;
        case ListKind::allowedWords:
            bindings_.watch<WordList>(settings.allowedWords(), refill);
            break;
        case ListKind::replacements:
            bindings_.watch<ReplacementList>(settings.replacements(), refill);
            break;
        case ListKind::excludedApps:
            bindings_.watch<ExcludedAppList>(settings.excludedApps(), refill);
            break;
    }
    fill_();
    if (!prefilledExpansion.empty()) {
        QPointer<ListScreen> self(this);
        const std::string expansion = utf16ToUtf8(prefilledExpansion);
        QTimer::singleShot(0, this, [self, expansion] {
            if (!self) return;
            auto* sheet = new ReplacementSheet(self, self->window_.texts(), {}, expansion);
            sheet->onSubmit([self](const std::string& abbreviation, const std::string& text) {
                if (self) self->addReplacement(abbreviation, text);
            });
            sheet->open();
        });
    }
}

std::vector<ListScreen::Entry> ListScreen::entries() const {
    AppSettings& settings = window_.services().settings;
    std::vector<Entry> result;
    switch (kind_) {
        case ListKind::undoneWords:
            for (const auto& word : settings.undoneWords().value())
                result.push_back({word, utf16ToUtf8(word), {}});
            break;
        case ListKind::allowedWords:
            for (const auto& word : settings.allowedWords().value())
                result.push_back({word, utf16ToUtf8(word), {}});
            break;
        case ListKind::replacements:
            for (const auto& pair : settings.replacements().value())
                result.push_back(
                    {pair.abbreviation, utf16ToUtf8(pair.abbreviation), utf16ToUtf8(pair.expansion)});
            break;
        case ListKind::excludedApps:
            for (const auto& app : settings.excludedApps().value()) {
                const std::string id = utf16ToUtf8(app.appId);
                const std::string name = utf16ToUtf8(app.displayName);
                result.push_back(
                    {app.appId, name, QString::fromStdString(name).toLower().toStdString() == id ? "" : id});
            }
            break;
    }
    return result;
}

void ListScreen::fill_() {
    while (QLayoutItem* item = group_->layout()->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const auto list = entries();
    if (list.empty()) selecting_ = false;
    std::erase_if(selected_, [&list](const std::u16string& key) {
        return std::none_of(list.begin(), list.end(), [&key](const Entry& e) { return e.key == key; });
    });
    const auto& t = window_.texts();
    if (selecting_) {
        setTitle(t.selectedCount(static_cast<std::int64_t>(selected_.size())));
    } else {
        setTitle(textsOf(kind_, t).title);
    }
    closeButton_->setVisible(selecting_);
    setBackVisible(!selecting_);
    allButton_->setVisible(selecting_);
    deleteButton_->setVisible(selecting_);
    deleteButton_->setEnabled(!selected_.empty());
    allButton_->setToolTip(
        QString::fromStdString(selected_.size() == list.size() ? t.deselectAll() : t.selectAll()));
    addButton_->setVisible(!selecting_);
    moreButton_->setVisible(!selecting_);

    if (list.empty()) {
        auto* hint = new QLabel(QString::fromStdString(textsOf(kind_, t).empty), group_);
        hint->setObjectName("emptyHint");
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        hint->setMinimumHeight(120);
        group_->layout()->addWidget(hint);
        return;
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const bool on = selected_.count(it->key) > 0;
        const std::string icon =
            selecting_ ? (on ? "◉" : "○") : (kind_ == ListKind::excludedApps ? "▣" : "•");
        auto* row = new SettingsListRow("entry", icon, it->title, group_);
        row->setSubtitle(it->subtitle);
        const std::u16string key = it->key;
        if (kind_ == ListKind::replacements && !selecting_)
            row->setHoverAction("editButton", "✎", t.edit(), [this, key] { editReplacement(key); });
        row->onClick([this, key] {
            if (selecting_)
                toggle(key);
            else
                enterSelection(key);
        });
        group_->layout()->addWidget(row);
    }
}

bool ListScreen::handleEscape() {
    if (!selecting_) return false;
    leaveSelection();
    return true;
}

void ListScreen::editReplacement(const std::u16string& abbreviation) {
    AppSettings& settings = window_.services().settings;
    std::optional<std::pair<std::string, std::string>> pair;
    for (const auto& entry : settings.replacements().value())
        if (entry.abbreviation == abbreviation)
            pair = std::make_pair(utf16ToUtf8(entry.abbreviation), utf16ToUtf8(entry.expansion));
    if (!pair) return;
    auto* sheet = new ReplacementSheet(this, window_.texts(), pair, {});
    QPointer<ListScreen> self(this);
    const auto old = *pair;
    sheet->onSubmit([self, old](const std::string& newAbbreviation, const std::string& expansion) {
        if (!self) return;
        const QString lowered = QString::fromStdString(newAbbreviation).toLower();
        if (lowered.toStdString() == old.first && expansion == old.second) return;
        self->window_.services().settings.updateReplacement(
            utf8ToUtf16Lossy(old.first), utf8ToUtf16Lossy(newAbbreviation), utf8ToUtf16Lossy(expansion));
    });
    sheet->open();
}

void ListScreen::enterSelection(std::optional<std::u16string> first) {
    if (entries().empty()) return;
    selecting_ = true;
    selected_.clear();
    if (first) selected_.insert(*first);
    fill_();
}

void ListScreen::leaveSelection() {
    selecting_ = false;
    selected_.clear();
    fill_();
}

void ListScreen::toggle(const std::u16string& key) {
    if (!selected_.erase(key)) selected_.insert(key);
    fill_();
}

void ListScreen::selectAll() {
    const auto list = entries();
    if (selected_.size() == list.size()) {
        selected_.clear();
    } else {
        for (const Entry& entry : list) selected_.insert(entry.key);
    }
    fill_();
}

void ListScreen::deleteSelected() {
    const auto list = entries();
    const std::set<std::u16string> doomed = selected_;
    const bool everything = !list.empty() && doomed.size() == list.size();
    selecting_ = false;
    selected_.clear();
    AppSettings& settings = window_.services().settings;
    if (everything) {
        // Clearing removes the stored key instead of storing an empty list.
        switch (kind_) {
            case ListKind::undoneWords:
                settings.clearUndoneWords();
                break;
            case ListKind::allowedWords:
                settings.clearAllowedWords();
                break;
            case ListKind::replacements:
                settings.clearReplacements();
                break;
            case ListKind::excludedApps:
                settings.clearExcludedApps();
                break;
        }
    } else {
        for (const std::u16string& key : doomed) {
            switch (kind_) {
                case ListKind::undoneWords:
                    settings.removeUndoneWord(key);
                    break;
                case ListKind::allowedWords:
                    settings.removeAllowedWord(key);
                    break;
                case ListKind::replacements:
                    settings.removeReplacement(key);
                    break;
                case ListKind::excludedApps:
                    settings.removeExcludedApp(key);
                    break;
            }
        }
    }
    fill_();
}

void ListScreen::addTracked_(const std::function<void()>& add) {
    std::vector<std::u16string> before, after;
    for (const Entry& entry : entries()) before.push_back(entry.key);
    add();
    for (const Entry& entry : entries()) after.push_back(entry.key);
    if (const auto gone = ListEviction::evicted(before, after)) {
        lastNotice_ = window_.texts().listEntryEvicted(static_cast<std::int64_t>(WordListRules::kMaxWords),
                                                       utf16ToUtf8(*gone));
        Sheets::toast(this, lastNotice_);
    }
}

void ListScreen::addWord(const std::string& word) {
    AppSettings& settings = window_.services().settings;
    const std::u16string text = utf8ToUtf16Lossy(word);
    addTracked_([&] {
        if (kind_ == ListKind::undoneWords)
            settings.addUndoneWord(text);
        else
            settings.addAllowedWord(text);
    });
}

void ListScreen::addReplacement(const std::string& abbreviation, const std::string& expansion) {
    AppSettings& settings = window_.services().settings;
    addTracked_(
        [&] { settings.addReplacement(utf8ToUtf16Lossy(abbreviation), utf8ToUtf16Lossy(expansion)); });
}

void ListScreen::addApp(const std::string& id, const std::string& name) {
    AppSettings& settings = window_.services().settings;
    addTracked_([&] { settings.addExcludedApp(utf8ToUtf16Lossy(id), utf8ToUtf16Lossy(name)); });
}

void ListScreen::add_() {
    const auto& t = window_.texts();
    QPointer<ListScreen> self(this);
    switch (kind_) {
        case ListKind::undoneWords:
        case ListKind::allowedWords:
            Sheets::text(this, t.wordListAdd(), t.wordListAddHint(), t.ok(), [self](const std::string& word) {
                if (self) self->addWord(word);
            });
            break;
        case ListKind::replacements: {
            auto* sheet = new ReplacementSheet(this, t, {}, {});
            sheet->onSubmit([self](const std::string& abbreviation, const std::string& expansion) {
                if (self) self->addReplacement(abbreviation, expansion);
            });
            sheet->open();
            break;
        }
        case ListKind::excludedApps: {
            auto offer = [self](std::vector<std::pair<std::string, std::string>> running) {
                if (!self) return;
                const auto& texts = self->window_.texts();
                std::vector<ChoiceOption> options;
                for (const auto& [id, name] : running) {
                    if (id.empty() || self->window_.services().settings.isAppExcluded(utf8ToUtf16Lossy(id)))
                        continue;
                    options.push_back(
                        {name.empty() ? id : name, "app:" + id + "\t" + (name.empty() ? id : name)});
                }
                options.push_back({texts.excludedAppsManual(), "manual"});
                Sheets::singleChoice(
                    self, texts.excludedAppsAdd(), options, std::nullopt, [self](const std::string& value) {
                        if (!self) return;
                        if (value == "manual") {
                            const auto& tx = self->window_.texts();
                            Sheets::text(self, tx.excludedAppsAdd(), tx.excludedAppsManualHint(), tx.ok(),
                                         [self](const std::string& id) {
                                             if (self) self->addApp(id, id);
                                         });
                            return;
                        }
                        const std::size_t tab = value.find('\t');
                        self->addApp(value.substr(4, tab - 4), value.substr(tab + 1));
                    });
            };
            if (window_.services().listRunningApps)
                window_.services().listRunningApps(offer);
            else
                offer({});
            break;
        }
    }
}

void ListScreen::more_() {
    const auto& t = window_.texts();
    std::vector<ChoiceOption> options;
    if (!entries().empty()) options.push_back({"✂  " + t.deleteLabel(), "delete"});
    options.push_back({"ℹ  " + t.listInfoTooltip(), "info"});
    QPointer<ListScreen> self(this);
    Sheets::singleChoice(this, textsOf(kind_, t).title, options, std::nullopt,
                         [self](const std::string& value) {
                             if (!self) return;
                             if (value == "delete") {
                                 self->enterSelection(std::nullopt);
                                 return;
                             }
                             const ListTexts texts = textsOf(self->kind_, self->window_.texts());
                             Sheets::info(self, "ℹ", texts.title, texts.explanation + "\n\n" + texts.empty,
                                          self->window_.texts().acknowledge());
                         });
}

}  // namespace vantor::ui
