/*
 * Shows the three word lists with their sizes and moves them to and from a file. List rows open a
 * ListScreen, and watches on the settings keep the counts current. Export and import each begin
 * with a dialog that returns at once and later hands a path to exportTo() or importFrom().
 * DictionaryTransfer does the conversion, while this page handles the file access, the questions
 * and the error sheets. An import changes the settings only after the user confirms it.
 */
#include "vantor/ui/dictionaries_section.h"

#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_ui_kit/settings_list_row.h"
#include "app_ui_kit/sheets.h"
#include "runtime/atomic_file.h"
#include "runtime/debug_print.h"
#include "vantor/services/dictionary_transfer/dictionary_transfer.h"
#include "vantor/ui/list_screen.h"
#include "vantor/ui/main_window.h"

namespace vantor::ui {

namespace {

// The UTC time of now, for the file's "exportedAt".
LogTime utcNow() {
    // The clock is read once, so the fields belong to the same instant. The last field is scaled
    // from milliseconds: 250 becomes 250000.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return {now.date().year(),   now.date().month(),  now.date().day(),        now.time().hour(),
            now.time().minute(), now.time().second(), now.time().msec() * 1000};
}

}  // namespace

DictionariesSection::DictionariesSection(MainWindow& window)
    : ScreenPage("dictionariesSection", window.texts().sectionDictionaries(), [&window] { window.pop(); }),
      window_(window) {
    const auto& t = window.texts();
    AppSettings& settings = window.services().settings;
    QWidget* group = addGroup();
    // The lambda captures locals by reference, as it runs only inside the constructor; the click
    // handler it installs copies the kind.
    auto row = [&](const char* key, const char* icon, const std::string& title, const std::string& subtitle,
                   ListKind kind) {
        auto* item = new SettingsListRow(key, icon, title, group);
        item->setSubtitle(subtitle);
        item->setChevron();
        item->onClick([&window, kind] { window.push(new ListScreen(window, kind)); });
        group->layout()->addWidget(item);
        return item;
    };
    auto* undone =
        row("undoneWords", "⊘", t.undoneWordsLabel(), t.undoneWordsItemSubtitle(), ListKind::undoneWords);
    auto* allowed =
        row("allowedWords", "✓", t.allowedWordsLabel(), t.allowedWordsItemSubtitle(), ListKind::allowedWords);
    auto* replacements =
        row("replacements", "⇢", t.replacementsLabel(), t.replacementsSubtitle(), ListKind::replacements);
    // Returns a handler bound to one row. It takes any type with size(), so it serves word lists
    // and replacements alike, both for the first fill and for the watches.
    auto count = [](SettingsListRow* item) {
        return [item](const auto& list) { item->setTrailingText(std::to_string(list.size())); };
    };
    count(undone)(settings.undoneWords().value());
    count(allowed)(settings.allowedWords().value());
    count(replacements)(settings.replacements().value());
    bindings_.watch<WordList>(settings.undoneWords(), count(undone));
    bindings_.watch<WordList>(settings.allowedWords(), count(allowed));
    bindings_.watch<ReplacementList>(settings.replacements(), count(replacements));

    // Save and Load, side by side below the lists.
    auto* buttons = new QWidget(this);
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 8, 0, 0);
    auto* save = new QPushButton(QString::fromStdString("⤓  " + t.dictExportLabel()), buttons);
    save->setObjectName("secondaryButton");
    save->setProperty("key", "dictExport");
    auto* load = new QPushButton(QString::fromStdString("⤒  " + t.dictImportLabel()), buttons);
    load->setObjectName("secondaryButton");
    load->setProperty("key", "dictImport");
    line->addWidget(save);
    line->addWidget(load);
    // Goes in before the last item of the body, which therefore stays last: with 4 items the
    // buttons get index 3.
    body()->insertWidget(body()->count() - 1, buttons);
    QObject::connect(save, &QPushButton::clicked, this, [this] { chooseExportFile_(); });
    QObject::connect(load, &QPushButton::clicked, this, [this] { chooseImportFile_(); });
}

void DictionariesSection::chooseExportFile_() {
    const auto& t = window_.texts();
    auto* dialog = new QFileDialog(this, QString::fromStdString(t.dictExportLabel()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QString::fromStdString(t.dictFileTypeName()) + " (*.vtd)");
    // The suggested name uses local time, unlike the UTC time written inside the file.
    dialog->selectFile(QString::fromStdString(DictionaryTransfer::defaultFileName(LogTime::localNow())));
    QPointer<DictionariesSection> self(this);
    // The path arrives after this method has returned, so the page is checked again before use.
    QObject::connect(dialog, &QFileDialog::fileSelected, this, [self](const QString& path) {
        if (self) self->exportTo(path.toStdString());
    });
    dialog->open();
}

void DictionariesSection::chooseImportFile_() {
    const auto& t = window_.texts();
    auto* dialog = new QFileDialog(this, QString::fromStdString(t.dictImportLabel()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Limits the choice to a single file that exists; reading it can still fail, and importFrom()
    // handles that.
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QString::fromStdString(t.dictFileTypeName()) + " (*.vtd)");
    QPointer<DictionariesSection> self(this);
    QObject::connect(dialog, &QFileDialog::fileSelected, this, [self](const QString& path) {
        if (self) self->importFrom(path.toStdString());
    });
    dialog->open();
}

// Writes the current lists to a file. Success shows nothing here; a failure goes both to the debug
// output and to a sheet.
void DictionariesSection::exportTo(const std::string& chosen) {
    const auto& t = window_.texts();
    // The extension is settled first, so the path written can differ from the one chosen in the
    // dialog.
    const std::string path = DictionaryTransfer::withExtension(chosen);
    const std::error_code error = runtime::replaceFileAtomically(
        path, DictionaryTransfer::exportJson(window_.services().settings, utcNow()));
    if (!error) return;
    runtime::debugPrint("[DictionaryTransfer] export failed: " + error.message());
    Sheets::info(this, "✕", {}, t.dictExportError() + "\n\n" + error.message(), t.ok(), "#DE3B3B");
}

// Reads and parses the file, then asks before changing anything. A broken or empty file ends with
// a sheet and leaves the settings as they were.
void DictionariesSection::importFrom(const std::string& path) {
    const auto& t = window_.texts();
    const auto text = runtime::readWholeFile(path);
    // An unreadable file is turned into a format error, so that reading and parsing failures share
    // the one branch below.
    const auto parsed = text ? DictionaryTransfer::parse(*text)
                             : std::variant<DictionarySnapshot, DictionaryFormatError>(
                                   DictionaryFormatError{"the file cannot be read"});
    if (const auto* failure = std::get_if<DictionaryFormatError>(&parsed)) {
        runtime::debugPrint("[DictionaryTransfer] import failed: " + failure->message);
        Sheets::info(this, "✕", {}, t.dictImportError() + "\n\n" + failure->message, t.ok(), "#DE3B3B");
        return;
    }
    const DictionarySnapshot snapshot = std::get<DictionarySnapshot>(parsed);
    // Stops here, so the user is not asked to confirm an import of nothing.
    if (snapshot.isEmpty()) {
        Sheets::info(this, "ℹ", {}, t.dictImportEmpty(), t.ok());
        return;
    }
    QPointer<DictionariesSection> self(this);
    // The sheet answers later, so the handler owns a copy of the snapshot. The message gives the
    // size of each list, so the user can judge the file first.
    QDialog* question = Sheets::confirm(
        this, t.dictImportConfirmTitle(),
        t.dictImportConfirmMessage(static_cast<std::int64_t>(snapshot.undoneWords.size()),
                                   static_cast<std::int64_t>(snapshot.allowedWords.size()),
                                   static_cast<std::int64_t>(snapshot.replacements.size())),
        t.cancel(), t.dictImportAction(), [self, snapshot](bool confirmed) {
            // Both a closed page and a refusal end the import before the settings are touched.
            if (!self || !confirmed) return;
            // The counts in the rows need no update here, as the watches set up in the constructor
            // follow the settings.
            DictionaryTransfer::import(self->window_.services().settings, snapshot);
            Sheets::info(self, "✓", {}, self->window_.texts().dictImportDone(), self->window_.texts().ok());
        });
    question->setObjectName("importConfirmSheet");
}

}  // namespace vantor::ui
