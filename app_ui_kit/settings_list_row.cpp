/*
 * Builds a clickable settings row and routes mouse and key input to its callbacks. The constructor
 * creates the labels up front and hides the optional ones; setters fill and show them, while the
 * switch and the hover button are made on request. A left release inside the row and Enter or
 * Space both end in activate(), which picks between the switch's callback and the click callback.
 * The switch mirrors a setting held elsewhere: input hands the wanted value to the callback, and
 * setSwitch() or setSwitchValue() puts the result on screen.
 */
#include "app_ui_kit/settings_list_row.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app_ui_kit/settings_switch.h"

namespace vantor::ui {

SettingsListRow::SettingsListRow(const std::string& key, const std::string& icon, const std::string& title,
                                 QWidget* parent)
    : QFrame(parent) {
    setObjectName(QString::fromStdString(key));
    setProperty("settingsRow", true);
    setMinimumHeight(48);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    auto* iconLabel = new QLabel(QString::fromStdString(icon), this);
    iconLabel->setObjectName("rowIcon");
    iconLabel->setFixedWidth(28);
    iconLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(iconLabel);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(1);
    title_ = new QLabel(QString::fromStdString(title), this);
    title_->setObjectName("rowTitle");
    title_->setWordWrap(true);
    subtitle_ = new QLabel(this);
    subtitle_->setObjectName("rowSubtitle");
    subtitle_->setWordWrap(true);
    subtitle_->hide();
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    // The stretch of 1 gives the texts the spare width, which pushes whatever follows to the row's
    // end.
    row->addLayout(texts, 1);
    alignTexts_();
    trailing_ = new QLabel(this);
    trailing_->setObjectName("rowTrailing");
    trailing_->hide();
    row->addWidget(trailing_);
    // "›" is a mirrored character: a right-to-left label draws it pointing left by itself.
    chevron_ = new QLabel("›", this);
    chevron_->setObjectName("rowChevron");
    chevron_->hide();
    row->addWidget(chevron_);
}

void SettingsListRow::alignTexts_() {
    // A label would align by its own text: a Latin word in a right-to-left screen would stand
    // at the far left, away from its icon. The row's start side wins; each text still reads in
    // its own direction.
    const Qt::Alignment start = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    for (QLabel* label : {title_, subtitle_})
        label->setAlignment(start | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void SettingsListRow::changeEvent(QEvent* event) {
    // The direction can change after construction, and the alignment is absolute, so it has to be
    // worked out again.
    if (event->type() == QEvent::LayoutDirectionChange) alignTexts_();
    QFrame::changeEvent(event);
}

void SettingsListRow::setSubtitle(const std::string& text) {
    subtitle_->setText(QString::fromStdString(text));
    subtitle_->setVisible(!text.empty());
}

void SettingsListRow::setTrailingText(const std::string& text) {
    trailing_->setText(QString::fromStdString(text));
    trailing_->setVisible(!text.empty());
}

// Repeated calls reuse the switch and its connection and replace the callback and the value. The
// connection reads toggle_ at click time, so the newest callback answers.
void SettingsListRow::setSwitch(bool on, std::function<void(bool)> onToggle) {
    toggle_ = std::move(onToggle);
    if (!switch_) {
        switch_ = new SettingsSwitch(this);
        switch_->setObjectName("rowSwitch");
        switch_->setFocusPolicy(Qt::NoFocus);
        layout()->addWidget(switch_);
        // The switch only shows the value; the setting decides, and the row redraws from it.
        QObject::connect(switch_, &QCheckBox::clicked, this, [this](bool) {
            // QCheckBox has already flipped itself when clicked arrives, so this flips it back
            // before asking. From off: the click turns it on, this line restores off, and toggle_
            // gets true. setChecked() doesn't emit clicked, so there is no loop.
            switch_->setChecked(!switch_->isChecked());
            if (toggle_) toggle_(!switch_->isChecked());
        });
    }
    switch_->setChecked(on);
}

void SettingsListRow::setSwitchValue(bool on) {
    if (switch_) switch_->setChecked(on);
}

bool SettingsListRow::switchValue() const {
    return switch_ && switch_->isChecked();
}

void SettingsListRow::setChevron() {
    chevron_->show();
}

void SettingsListRow::setHoverAction(const std::string& key, const std::string& icon,
                                     const std::string& tooltip, std::function<void()> action) {
    hoverButton_ = new QToolButton(this);
    hoverButton_->setObjectName(QString::fromStdString(key));
    hoverButton_->setText(QString::fromStdString(icon));
    hoverButton_->setToolTip(QString::fromStdString(tooltip));
    hoverButton_->setCursor(Qt::PointingHandCursor);
    QObject::connect(hoverButton_, &QToolButton::clicked, this, [action] { action(); });
    addTrailingWidget(hoverButton_);
    // Keep the row's height and layout steady while the button comes and goes.
    QSizePolicy policy = hoverButton_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    hoverButton_->setSizePolicy(policy);
    // The pointer may already be over the row, and then no enter event is coming to show the
    // button.
    hoverButton_->setVisible(underMouse());
}

void SettingsListRow::enterEvent(QEnterEvent* event) {
    if (hoverButton_) hoverButton_->show();
    QFrame::enterEvent(event);
}

void SettingsListRow::leaveEvent(QEvent* event) {
    if (hoverButton_) hoverButton_->hide();
    QFrame::leaveEvent(event);
}

void SettingsListRow::addTrailingWidget(QWidget* widget) {
    auto* row = static_cast<QHBoxLayout*>(layout());
    widget->setParent(this);
    // Inserting at the chevron's index keeps the widgets in call order, even while the chevron is
    // hidden: a dot added first stays before a badge added second.
    row->insertWidget(row->indexOf(chevron_), widget, 0, Qt::AlignVCenter);
}

void SettingsListRow::setDanger() {
    setProperty("danger", true);
}

QString SettingsListRow::title() const {
    return title_->text();
}

QString SettingsListRow::trailingText() const {
    return trailing_->text();
}

QString SettingsListRow::subtitle() const {
    return subtitle_->text();
}

void SettingsListRow::activate() {
    // A split row, or one whose switch has no callback, falls through to click_. Otherwise the
    // callback gets the opposite of the shown value, and the switch stays as it is until a setter
    // changes it.
    if (switch_ && toggle_ && !split_) {
        toggle_(!switch_->isChecked());
        return;
    }
    if (click_) click_();
}

void SettingsListRow::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the row and released outside it does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) activate();
    QFrame::mouseReleaseEvent(event);
}

void SettingsListRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        activate();
        // Returning without the base call keeps the key accepted, so it doesn't also reach a
        // parent, such as a dialog that would press its default button.
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace vantor::ui
