/*
 * Shows the behavior settings as two groups of rows, main_ and sounds_, which are emptied and
 * built again from the settings whenever a watched value changes. A row's handler writes to the
 * settings or a service, and the watch then brings the new state back to the page. Sound rows also
 * need layouts_, which arrives through a callback and may come after the page is built. Choosing a
 * sound runs from pickSound_, by way of the file dialog if asked for, to storeSound_, which saves,
 * previews and reports conflicts. Callbacks that can outlive the page hold it in a QPointer.
 */
#include "vantor/ui/behavior_section.h"

#include <QDialog>
#include <QFileDialog>
#include <QLayout>
#include <QPointer>
#include <filesystem>
#include <fstream>

#include "app_ui_kit/settings_list_row.h"
#include "app_ui_kit/sheets.h"
#include "runtime/utf.h"
#include "vantor/services/autostart/autostart_sync.h"
#include "vantor/services/key_sounds/key_sounds.h"
#include "vantor/ui/list_screen.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/model/behavior_rows.h"

namespace vantor::ui {
namespace {

// The option value that leads to the file dialog. pickSound_ compares it before decoding, so it is
// never stored as a sound.
constexpr const char* kChooseFile = "choose";

// Takes items from the front until the layout is empty. A layout item taken out belongs to the
// caller, and deleting it leaves its widget alive, so both need their own release. The widget goes
// by deleteLater() because a refill may start inside the click handler of the very row being
// removed.
void clearRows(QWidget* group) {
    while (QLayoutItem* item = group->layout()->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
}

// Gives the localized title of a built-in sound. An id without a text of its own falls back to
// builtinSoundTitle().
std::string builtinTitle(const std::string& id, const l10n::AppLocalizations& texts) {
    if (id == "tick") return texts.keySoundTick();
    if (id == "tock") return texts.keySoundTock();
    if (id == "claves") return texts.keySoundClaves();
    if (id == "clear_click") return texts.keySoundClearClick();
    if (id == "bright_click") return texts.keySoundBrightClick();
    if (id == "lid_click") return texts.keySoundLidClick();
    return builtinSoundTitle(id);
}

}  // namespace

// The groups come first, as the refill handlers write into them, and the watches come before the
// first fill. The layouts are asked for last: until they arrive, layouts_ is empty and the sounds
// group shows just its switch.
BehaviorSection::BehaviorSection(MainWindow& window)
    : ScreenPage("behaviorSection", window.texts().sectionBehavior(), [&window] { window.pop(); }),
      window_(window) {
    main_ = addGroup();
    sounds_ = addGroup(window.texts().sectionSounds());
    AppSettings& settings = window.services().settings;
    auto refillMain = [this](const bool&) { fillMain_(); };
    // Takes const auto&, so that one handler serves both the switch and the map of choices.
    auto refillSounds = [this](const auto&) { fillSounds_(); };
    bindings_.watch<bool>(settings.autoConvertWhileTyping(), refillMain);
    bindings_.watch<bool>(settings.autoConvertEager(), refillMain);
    bindings_.watch<bool>(settings.fixTypos(), refillMain);
    bindings_.watch<bool>(settings.hudEnabled(), refillMain);
    bindings_.watch<bool>(settings.launchAtStartup(), refillMain);
    // A change here alters the subtitle of a row, so the whole group is filled again, as for the
    // switches above.
    bindings_.watch<TypoCodeApps>(settings.typoCodeApps(), [this](const TypoCodeApps&) { fillMain_(); });
    bindings_.watch<ExcludedAppList>(settings.excludedApps(),
                                     [this](const ExcludedAppList&) { fillMain_(); });
    bindings_.watch<bool>(settings.soundsEnabled(), refillSounds);
    bindings_.watch<SoundChoiceMap>(settings.soundChoices(), refillSounds);
    fillMain_();
    fillSounds_();
    if (window.services().listLayouts) {
        // The answer may come after the page is closed, so the callback checks that it still
        // exists before touching it.
        QPointer<BehaviorSection> self(this);
        window.services().listLayouts([self](std::vector<std::pair<std::string, std::string>> layouts) {
            if (!self) return;
            // Pairs of layout id and shown name: the id is the key for the settings, the name is
            // the row title.
            self->layouts_ = std::move(layouts);
            self->fillSounds_();
        });
    }
}

// Applies the switch at once, or after a confirmation when needsRestart() says the change takes
// one. Both paths run the same `apply`, which looks up the services again, since time may have
// passed under the confirmation sheet.
void BehaviorSection::switchAdminWindows_(bool on) {
    UiServices& services = window_.services();
    // Both hooks are needed: one to tell whether a restart is due, the other to make the change.
    if (!services.adminWindowsStatus || !services.applyAdminWindows) return;
    QPointer<BehaviorSection> self(this);
    // Holds its state by value, because the confirmation sheet may call it after this method has
    // returned.
    auto apply = [self, on] {
        if (!self) return;
        UiServices& s = self->window_.services();
        const AdminWindowsApplied applied = s.applyAdminWindows(on);
        if (applied.relaunching) {
            // The host starts again with --relaunch; this one leaves at once.
            if (s.quit) s.quit();
            return;
        }
        // Fills the rows before the error is shown, so that the switch is drawn from the status
        // the host now reports and not from the click.
        self->fillMain_();
        if (applied.error != 0) {
            const auto& t = self->window_.texts();
            Sheets::info(self->window_.topScreen(), "✕", t.adminWindowsFailed(),
                         t.adminWindowsFailedDetail(std::to_string(applied.error)), t.ok(), "#DE3B3B")
                ->setObjectName("adminWindowsFailedSheet");
        }
    };
    // Compares the wanted state with the status at this moment.
    if (!AdminWindowsRow::needsRestart(on, services.adminWindowsStatus())) {
        apply();
        return;
    }
    const auto& t = window_.texts();
    QDialog* question = Sheets::confirm(window_.topScreen(), t.adminWindows(),
                                        on ? t.adminWindowsOnMessage() : t.adminWindowsOffMessage(),
                                        t.cancel(), t.adminWindowsRestart(), [apply](bool restart) {
                                            // Cancel leaves the host's state alone, as nothing has
                                            // been applied yet.
                                            if (restart) apply();
                                        });
    question->setObjectName("adminWindowsConfirmSheet");
}

// Builds the main group anew from current values. Rows hold no state that has to survive a refill,
// so a handler needs only to change the setting.
void BehaviorSection::fillMain_() {
    clearRows(main_);
    const auto& texts = window_.texts();
    AppSettings& settings = window_.services().settings;
    // Handlers that capture this reference reach the window itself, so they don't depend on this
    // stack frame or on the page.
    MainWindow& window = window_;

    // An explained switch: turning it on is followed by the sheet that says what it does.
    auto explained = [&](const char* key, const char* icon, const std::string& title,
                         const std::string& explanation, bool value, std::function<void(bool)> set) {
        auto* row = new SettingsListRow(key, icon, title, main_);
        // The outer lambda captures by reference and is used just during the fill. This inner one
        // is kept by the row, so it copies the texts, the icon and the setter.
        row->setSwitch(value, [row, set, icon = std::string(icon), title, explanation, &window](bool on) {
            set(on);
            if (BehaviorRows::explainsAfter(on))
                Sheets::info(window.topScreen(), icon, title, explanation, window.texts().gotIt());
        });
        main_->layout()->addWidget(row);
    };

    // Without the hook a default state is used, and AdminWindowsRow::shown() decides from it
    // whether the row appears.
    const AdminWindowsState admin =
        window.services().adminWindowsStatus ? window.services().adminWindowsStatus() : AdminWindowsState{};
    // The list depends on the values of two switches, which is why a change of either has to
    // rebuild the group and not merely update one row.
    const auto rows = BehaviorRows::visible(settings.autoConvertWhileTyping().value(),
                                            settings.fixTypos().value(), AdminWindowsRow::shown(admin));
    for (const BehaviorRow rowKind : rows) {
        switch (rowKind) {
            case BehaviorRow::launchAtStartup: {
                auto* row = new SettingsListRow("launchAtStartup", "⌂", texts.launchAtStartup(), main_);
                AutoStart* autostart = window.services().autostart;
                // With an autostart service the change goes through AutoStartSync, which is given
                // both the settings and the service. Without one, the setting alone is written.
                row->setSwitch(settings.launchAtStartup().value(), [&settings, autostart](bool on) {
                    if (autostart)
                        AutoStartSync::change(settings, *autostart, on);
                    else
                        settings.setLaunchAtStartup(on);
                });
                main_->layout()->addWidget(row);
                break;
            }
            case BehaviorRow::adminWindows: {
                auto* row = new SettingsListRow("adminWindows", "♔", texts.adminWindows(), main_);
                // The subtitle carries the error code from the status, so an inactive state can be
                // told from a plain off.
                if (AdminWindowsRow::inactive(admin))
                    row->setSubtitle(texts.adminWindowsInactive(std::to_string(admin.error)));
                QPointer<BehaviorSection> self(this);
                // The position comes from the host's status, not from AppSettings, and the click
                // goes through switchAdminWindows_ because it may need a question first.
                row->setSwitch(admin.enabled, [self](bool on) {
                    if (self) self->switchAdminWindows_(on);
                });
                main_->layout()->addWidget(row);
                break;
            }
            case BehaviorRow::autoConvertTyping:
                explained("autoConvertTyping", "⇄", texts.autoConvertTyping(),
                          texts.autoConvertTypingSubtitle(), settings.autoConvertWhileTyping().value(),
                          [&settings](bool on) { settings.setAutoConvertWhileTyping(on); });
                break;
            case BehaviorRow::autoConvertEager:
                explained("autoConvertEager", "»", texts.autoConvertEager(), texts.autoConvertEagerSubtitle(),
                          settings.autoConvertEager().value(),
                          [&settings](bool on) { settings.setAutoConvertEager(on); });
                break;
            case BehaviorRow::fixTypos:
                explained("fixTypos", "✎", texts.fixTypos(), texts.fixTyposSubtitle(),
                          settings.fixTypos().value(), [&settings](bool on) { settings.setFixTypos(on); });
                break;
            case BehaviorRow::typoCodeApps: {
                auto* row = new SettingsListRow("typoCodeApps", "</>", texts.typoCodeAppsLabel(), main_);
                const TypoCodeApps current = settings.typoCodeApps().value();
                // The last branch covers whatever is neither `all` nor `off`. The same default is
                // used in both mappings of the click handler below, and the three must stay in
                // step.
                row->setSubtitle(current == TypoCodeApps::all   ? texts.typoCodeAppsAllSubtitle()
                                 : current == TypoCodeApps::off ? texts.typoCodeAppsOffSubtitle()
                                                                : texts.typoCodeAppsCyrillicSubtitle());
                row->setChevron();
                row->onClick([&window, &settings] {
                    const auto& t = window.texts();
                    // Read again at the click, so the marked option reflects the setting at that
                    // time.
                    const TypoCodeApps now = settings.typoCodeApps().value();
                    const std::string selected = now == TypoCodeApps::all   ? "all"
                                                 : now == TypoCodeApps::off ? "off"
                                                                            : "cyrillic";
                    Sheets::singleChoice(window.topScreen(), t.typoCodeAppsLabel(),
                                         {{t.typoCodeAppsCyrillic(), "cyrillic"},
                                          {t.typoCodeAppsAll(), "all"},
                                          {t.typoCodeAppsOff(), "off"}},
                                         selected, [&settings](const std::string& value) {
                                             // The reverse of the mapping above: `off` goes out as
                                             // "off" and comes back as TypoCodeApps::off. An
                                             // unknown string becomes `cyrillic`.
                                             settings.setTypoCodeApps(value == "all" ? TypoCodeApps::all
                                                                      : value == "off"
                                                                          ? TypoCodeApps::off
                                                                          : TypoCodeApps::cyrillic);
                                         });
                });
                main_->layout()->addWidget(row);
                break;
            }
            case BehaviorRow::excludedApps: {
                auto* row = new SettingsListRow("excludedApps", "⊘", texts.excludedAppsLabel(), main_);
                row->setSubtitle(texts.excludedAppsSubtitle());
                // The count stays right because the watch on excludedApps fills this group again
                // after an edit in the list screen.
                row->setTrailingText(std::to_string(settings.excludedApps().value().size()));
                row->setChevron();
                row->onClick([&window] { window.push(new ListScreen(window, ListKind::excludedApps)); });
                main_->layout()->addWidget(row);
                break;
            }
            case BehaviorRow::hudToggle:
                explained("hudToggle", "✱", texts.hudToggle(), texts.hudToggleSubtitle(),
                          settings.hudEnabled().value(),
                          [&settings](bool on) { settings.setHudEnabled(on); });
                break;
        }
    }
}

// Gives the title of the sound in effect for a layout. It asks for the effective choices of the
// known layouts together and then looks up its own. No entry and an entry of kind `none` read the
// same.
std::string BehaviorSection::soundTitle_(const std::string& layoutId) const {
    const auto& texts = window_.texts();
    std::vector<std::string> ids;
    for (const auto& [id, name] : layouts_) ids.push_back(id);
    const SoundChoiceMap effective = window_.services().settings.effectiveSoundChoices(ids);
    const auto found = effective.find(layoutId);
    if (found == effective.end() || found->second.kind() == SoundChoiceKind::none)
        return texts.keySoundNone();
    const std::string value = runtime::utf16ToUtf8(found->second.value());
    if (found->second.kind() == SoundChoiceKind::builtin) return builtinTitle(value, texts);
    // A file is shown by name alone, and both kinds of slash are accepted. In "/music/tap.wav" the
    // last slash is at 6, so substr(7) gives "tap.wav"; a value without a slash is shown whole.
    const std::size_t slash = value.find_last_of("/\\");
    return slash == std::string::npos ? value : value.substr(slash + 1);
}

// Builds the sounds group: the switch, then one row per known layout.
void BehaviorSection::fillSounds_() {
    clearRows(sounds_);
    const auto& texts = window_.texts();
    AppSettings& settings = window_.services().settings;
    MainWindow& window = window_;
    auto* toggle = new SettingsListRow("keySounds", "♪", texts.keySounds(), sounds_);
    toggle->setSwitch(settings.soundsEnabled().value(), [&settings, &window](bool on) {
        settings.setSoundsEnabled(on);
        if (BehaviorRows::explainsAfter(on))
            Sheets::info(window.topScreen(), "♪", window.texts().keySounds(),
                         window.texts().keySoundsSubtitle(), window.texts().gotIt());
    });
    sounds_->layout()->addWidget(toggle);
    // With sounds off the switch stands alone. Turning it on triggers the watch on soundsEnabled,
    // which brings the layout rows back.
    if (!settings.soundsEnabled().value()) return;
    for (const auto& [id, name] : layouts_) {
        const std::string title = soundTitle_(id);
        // The icon is chosen by comparing titles, so it follows the same text that the row shows
        // at its end.
        auto* row =
            new SettingsListRow("sound_" + id, title == texts.keySoundNone() ? "⊘" : "♫", name, sounds_);
        row->setTrailingText(title);
        row->setChevron();
        // The id and name are copied, because the loop variables refer into layouts_, which is
        // replaced when the layouts arrive.
        row->onClick([this, id = id, name = name] { pickSound_(id, name); });
        sounds_->layout()->addWidget(row);
    }
}

// Offers silence, the built-in sounds, the current file if there is one, and the file dialog.
// Option values are encoded sound choices, apart from kChooseFile.
void BehaviorSection::pickSound_(const std::string& layoutId, const std::string& layoutName) {
    const auto& texts = window_.texts();
    std::vector<ChoiceOption> options = {{texts.keySoundNone(), "none"}};
    // The sound "tick" gets the value "builtin:tick". These strings are matched against encode()
    // and handed to decode(), so they must keep the form that SoundChoice uses.
    for (const BuiltinSound& sound : kBuiltinSounds)
        options.push_back({builtinTitle(std::string(sound.id), texts), "builtin:" + std::string(sound.id)});
    std::vector<std::string> ids;
    for (const auto& [id, name] : layouts_) ids.push_back(id);
    AppSettings& settings = window_.services().settings;
    const SoundChoiceMap effective = settings.effectiveSoundChoices(ids);
    const auto current = effective.find(layoutId);
    // Stays "none" when the layout has no effective choice, which marks the first option.
    std::optional<std::string> selected = "none";
    if (current != effective.end()) {
        selected = runtime::utf16ToUtf8(current->second.encode());
        // A chosen file is not among the fixed options. Without this entry the sheet would have
        // nothing to mark as selected, and the user could not keep the file by picking it.
        if (current->second.kind() == SoundChoiceKind::file)
            options.push_back({soundTitle_(layoutId), *selected});
    }
    options.push_back({texts.keySoundChooseFile(), kChooseFile});
    QPointer<BehaviorSection> self(this);
    Sheets::singleChoice(
        window_.topScreen(), layoutName, options, selected, [self, layoutId](const std::string& value) {
            if (!self) return;
            // Must come before decode(), as this value is a command and not a sound.
            if (value == kChooseFile) {
                self->chooseSoundFile_(layoutId);
                return;
            }
            self->storeSound_(layoutId, SoundChoice::decode(runtime::utf8ToUtf16Lossy(value)));
        });
}

// Opens the dialog without blocking. It deletes itself on close, and the picked path arrives later
// through fileSelected.
void BehaviorSection::chooseSoundFile_(const std::string& layoutId) {
    auto* dialog =
        new QFileDialog(window_.topScreen(), QString::fromStdString(window_.texts().keySoundChooseFile()));
    dialog->setObjectName("soundFileDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Lists both letter cases for file systems that tell them apart.
    dialog->setNameFilter("WAV, MP3 (*.wav *.mp3 *.WAV *.MP3)");
    QPointer<BehaviorSection> self(this);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [self, layoutId](const QString& path) {
        if (self) self->useSoundFile(layoutId, path.toStdString());
    });
    dialog->open();
}

void BehaviorSection::useSoundFile(const std::string& layoutId, const std::string& path) {
    // Read one byte past the limit, so that a larger file is told apart without reading it all.
    std::vector<std::uint8_t> bytes;
    // A file that can't be opened leaves `bytes` empty and goes through the same check as any
    // other content.
    if (std::ifstream file{std::filesystem::path(path), std::ios::binary}) {
        bytes.resize(KeySounds::kMaxFileBytes + 1);
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // gcount() is what was really read: a file of 3000 bytes shrinks the buffer to 3000, while
        // one past the limit fills it to kMaxFileBytes + 1.
        bytes.resize(static_cast<std::size_t>(file.gcount()));
    }
    if (!KeySounds::looksLikeAudio(bytes)) {
        const auto& t = window_.texts();
        Sheets::info(window_.topScreen(), "⚠", {}, t.keySoundBadFile(), t.gotIt(), "#E59E1B");
        return;
    }
    // The setting receives the path, not the bytes just read, so the file has to stay where it is.
    storeSound_(layoutId, SoundChoice::file(runtime::utf8ToUtf16Lossy(path)));
}

// Saves a choice, plays it, and names the layouts that setSoundChoice() reports as silenced by it.
// Both the built-in and the file path of the page end here.
void BehaviorSection::storeSound_(const std::string& layoutId, const SoundChoice& choice) {
    std::vector<std::string> ids;
    for (const auto& [id, name] : layouts_) ids.push_back(id);
    const std::vector<std::string> silenced =
        window_.services().settings.setSoundChoice(layoutId, choice, ids);
    // previewSound() is told the layout and not the sound, so the choice has to be stored first.
    // Silence has nothing to play.
    if (choice.kind() != SoundChoiceKind::none && window_.services().previewSound)
        window_.services().previewSound(layoutId);
    if (silenced.empty()) return;
    std::string names;
    for (const std::string& id : silenced) {
        // The id stands in for the name if the layout is not in layouts_. Silenced ids "a" and "b"
        // named "One" and "Two" give "One, Two".
        std::string name = id;
        for (const auto& [known, title] : layouts_)
            if (known == id) name = title;
        names += (names.empty() ? "" : ", ") + name;
    }
    const auto& t = window_.texts();
    std::string sound = runtime::utf16ToUtf8(choice.value());
    // The title is made from `choice` itself, with the same rules as in soundTitle_: a localized
    // title for a built-in sound, the bare name for a file.
    if (choice.kind() == SoundChoiceKind::builtin) {
        sound = builtinTitle(sound, t);
    } else if (const std::size_t slash = sound.find_last_of("/\\"); slash != std::string::npos) {
        sound = sound.substr(slash + 1);
    }
    Sheets::info(window_.topScreen(), "⚠", {}, t.keySoundConflict(sound, names), t.gotIt(), "#E59E1B");
}

}  // namespace vantor::ui
