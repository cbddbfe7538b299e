#include "vantor/ui/info_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "vantor/ui/hotkey_paragraph.h"
#include "vantor/ui/hotkey_picker.h"
#include "vantor/ui/main_window.h"
#include "vantor/ui/our_apps_row.h"

namespace vantor::ui {
namespace {

QLabel* paragraph(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QWidget* block(const std::string& icon, const std::string& title, QLabel* body, QWidget* parent) {
    auto* frame = new QWidget(parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 12, 14, 12);
    // Icon and title side by side, so that a right-to-left layout mirrors them as a pair.
    auto* heading = new QHBoxLayout();
    auto* iconLabel = paragraph(QString::fromStdString(icon), "rowIcon", frame);
    iconLabel->setFixedWidth(28);
    heading->addWidget(iconLabel);
    heading->addWidget(paragraph(QString::fromStdString(title), "rowTitle", frame), 1);
    column->addLayout(heading);
    if (body) column->addWidget(body);
    return frame;
}

}  // namespace

InfoTab::InfoTab(MainWindow& window) : window_(window) {
    setObjectName("infoTab");
    const auto& texts = window.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName("screenBody");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 16);

    auto* header = new QWidget(content);
    auto* headerColumn = new QVBoxLayout(header);
    auto* icon = paragraph("⌨", "sheetIcon", header);
    icon->setAlignment(Qt::AlignCenter);
    headerColumn->addWidget(icon);
    auto* title = paragraph(QString::fromStdString(texts.appTitle()), "headline", header);
    title->setAlignment(Qt::AlignCenter);
    headerColumn->addWidget(title);
    auto* subtitle = paragraph(QString::fromStdString(texts.aboutAppSubtitle()), "rowSubtitle", header);
    subtitle->setAlignment(Qt::AlignCenter);
    headerColumn->addWidget(subtitle);
    column->addWidget(header);

    auto* group = new QWidget(content);
    group->setObjectName("rowGroup");
    group->setAttribute(Qt::WA_StyledBackground);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    how_ = paragraph({}, "paragraph", group);
    how_->setObjectName("howParagraph");
    ops_ = paragraph({}, "paragraph", group);
    ops_->setObjectName("opsParagraph");
    for (QLabel* text : {how_, ops_}) {
        text->setTextFormat(Qt::RichText);
        QObject::connect(text, &QLabel::linkActivated, this, [this](const QString& link) {
            HotkeyPicker::pick(window_, static_cast<HotkeyAction>(link.toInt()));
        });
    }
    rows->addWidget(block("⇄", texts.aboutHowTitle(), how_, group));
    rows->addWidget(block("Aa", texts.aboutOpsTitle(), ops_, group));
    rows->addWidget(
        block("✔", texts.aboutPrivacyTitle(),
              paragraph(QString::fromStdString(texts.aboutPrivacySubtitle()), "rowSubtitle", group), group));
    column->addWidget(group);
    column->addWidget(OurAppsRow::create(window, content));
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    for (const auto* hotkey : window.services().settings.hotkeyNotifiers())
        bindings_.watch<LayoutSwitchHotkey>(*hotkey, [this](const LayoutSwitchHotkey&) { fill_(); });
    fill_();
}

void InfoTab::fill_() {
    const auto& texts = window_.texts();
    const auto hotkeys = currentHotkeys(window_.services().settings);
    std::vector<std::string> labels;
    for (const auto& hotkey : hotkeys) labels.push_back(HotkeyText::label(hotkey, texts));
    const std::string m0(1, '\0'), m1(1, '\1'), m2(1, '\2'), m3(1, '\3'), m4(1, '\4');
    how_->setText(HotkeyParagraph::html(texts.aboutHowSubtitle(m0), {m0}, {labels[0]}, {"0"}));
    ops_->setText(HotkeyParagraph::html(texts.aboutOpsHint(m1, m2, m3, m4), {m1, m2, m3, m4},
                                        {labels[1], labels[2], labels[3], labels[4]}, {"1", "2", "3", "4"}));
}

}  // namespace vantor::ui
