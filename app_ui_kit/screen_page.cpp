/*
 * Builds the page as a column of two parts, a fixed title bar and a scroll area that takes the
 * remaining height. Action buttons are placed in the bar relative to the title, and groups are
 * stacked in the body above a trailing stretch. The key strings become Qt object names, by which
 * style sheets and lookups can find the widgets.
 */
#include "app_ui_kit/screen_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantor::ui {

ScreenPage::ScreenPage(const std::string& key, const std::string& title, std::function<void()> onBack,
                       QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromStdString(key));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* barWidget = new QWidget(this);
    barWidget->setObjectName("titleBar");
    bar_ = new QHBoxLayout(barWidget);
    bar_->setContentsMargins(8, 6, 8, 6);
    // Without a handler there is no back button and back_ stays null, which setBackVisible checks
    // for.
    if (onBack) {
        back_ = new QToolButton(barWidget);
        back_->setObjectName("backButton");
        back_->setText(layoutDirection() == Qt::RightToLeft ? "→" : "←");
        QObject::connect(back_, &QToolButton::clicked, this, [onBack] { onBack(); });
        bar_->addWidget(back_);
    }
    title_ = new QLabel(QString::fromStdString(title), barWidget);
    title_->setObjectName("screenTitle");
    // The title takes all the spare width, which pushes actions added after it to the far end.
    bar_->addWidget(title_, 1);
    column->addWidget(barWidget);

    auto* scroll = new QScrollArea(this);
    // Lets the content follow the width of the viewport instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName("screenBody");
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(16, 8, 16, 16);
    body_->setSpacing(8);
    // Keeps the groups at the top when the page is not full. It must stay last: addGroup inserts
    // just before it, while a plain addWidget on body() would land below it.
    body_->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
}

void ScreenPage::setTitle(const std::string& title) {
    title_->setText(QString::fromStdString(title));
}

QString ScreenPage::title() const {
    return title_->text();
}

QToolButton* ScreenPage::addAction(const std::string& key, const std::string& icon,
                                   const std::string& tooltip, std::function<void()> action) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromStdString(key));
    button->setText(QString::fromStdString(icon));
    button->setToolTip(QString::fromStdString(tooltip));
    QObject::connect(button, &QToolButton::clicked, this, [action] { action(); });
    bar_->addWidget(button);
    return button;
}

QToolButton* ScreenPage::addLeadingAction(const std::string& key, const std::string& icon,
                                          const std::string& tooltip, std::function<void()> action) {
    QToolButton* button = addAction(key, icon, tooltip, std::move(action));
    // The button was appended at the end, so it is taken out of the layout, which does not delete
    // it, and put back at the title's index: back, title becomes back, button, title. A second
    // leading action lands after the first.
    bar_->removeWidget(button);
    bar_->insertWidget(bar_->indexOf(title_), button);
    button->hide();
    return button;
}

void ScreenPage::setBackVisible(bool visible) {
    if (back_) back_->setVisible(visible);
}

QWidget* ScreenPage::addGroup(const std::string& heading) {
    if (!heading.empty()) {
        auto* label = new QLabel(QString::fromStdString(heading), this);
        label->setObjectName("sectionHeader");
        // With only the stretch in the body, count() is 1 and the heading goes to index 0; count()
        // is then 2 and the group goes to index 1, right below its heading.
        body_->insertWidget(body_->count() - 1, label);
    }
    auto* group = new QWidget(this);
    group->setObjectName("rowGroup");
    group->setAttribute(Qt::WA_StyledBackground);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    body_->insertWidget(body_->count() - 1, group);
    // The group comes back empty; rows are added through its layout().
    return group;
}

}  // namespace vantor::ui
