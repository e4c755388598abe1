/*
 * A modal message box is built from a text and a button kind, sized to its contents and answered
 * by button or key. The constructor normalises the line breaks, limits the text's width and wires
 * the buttons to accept or reject, which becomes the result of exec. MoveOnScreen works from the
 * size hint, so it can be called after construction and before the dialog is shown.
 */
#include "app/qt/MessageDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kz::qt {

namespace {

// The dialog owns the button and deletes it; the row only places it.
QPushButton* AddButton(QDialog& dialog, QHBoxLayout& row, const QString& label) {
    auto* button = new QPushButton(label, &dialog);
    row.addWidget(button);
    return button;
}

// A message line wider than most of the screen wraps between words instead of
// pushing the dialog past the screen's edges; shorter lines keep the dialog as
// wide as its widest line.
void WrapBeyondScreen(QLabel& label, const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // Nine tenths of the available width, multiplied first so that integer division loses little:
    // 1920 pixels give 1728.
    const int room = screen->availableGeometry().width() * 9 / 10;
    // Before wrapping is switched on, the hint is the width of the widest line with the label's
    // margins, so the text and margins must be set before this call.
    if (label.sizeHint().width() <= room) return;
    label.setWordWrap(true);
    label.setFixedWidth(room);
}

}  // namespace

QString ApplicationTitle() {
    return QCoreApplication::translate("MainWindow", "カズマド");
}

QString MessageText(const std::string& text) {
    QString result = QString::fromStdString(text);
    // The pair goes first: were the lone "\r" replaced before it, "\r\n" would turn into two line
    // breaks. "a\r\nb\rc" becomes "a\nb\nc".
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

MessageDialog::MessageDialog(QWidget* parent, const QString& caption, const std::string& text,
                             MessageButtons buttons)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      buttons_(buttons) {
    // Window managers show the application name for an empty title; a lone
    // space keeps a caption-less message without caption.
    setObjectName(QStringLiteral("MessageDialog"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    auto* layout = new QVBoxLayout(this);
    // Keeps the dialog at its size hint, so the user can't resize it and the size MoveOnScreen
    // reckons with is the one shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = new QLabel(MessageText(text), this);
    // Left to itself QLabel guesses the format, and a text with something like a tag in it could
    // be shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(12, 8, 12, 8);
    WrapBeyondScreen(*label, parent);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    row->addStretch();
    if (buttons == MessageButtons::YesNo) {
        QPushButton* yes =
            AddButton(*this, *row, QCoreApplication::translate("MessageDialog", "はい(&Y)"));
        QPushButton* no =
            AddButton(*this, *row, QCoreApplication::translate("MessageDialog", "いいえ(&N)"));
        // Enter presses the default button; the focus lets Space press it too.
        yes->setDefault(true);
        yes->setFocus();
        connect(yes, &QPushButton::clicked, this, &QDialog::accept);
        connect(no, &QPushButton::clicked, this, &QDialog::reject);
    } else {
        QPushButton* ok = AddButton(*this, *row, QStringLiteral("OK"));
        ok->setDefault(true);
        ok->setFocus();
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    row->addStretch();
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    // Shift is let through, so that Caps Lock or a shifted letter answers too.
    const bool plain = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    // The focused button ignores letter keys, so they climb to the dialog and arrive here.
    if (buttons_ == MessageButtons::YesNo && plain && event->key() == Qt::Key_Y) {
        accept();
    } else if (buttons_ == MessageButtons::YesNo && plain && event->key() == Qt::Key_N) {
        reject();
    } else {
        // QDialog rejects on Escape and clicks the default button on Enter. In an OK message Y and
        // N come here as well and answer nothing.
        QDialog::keyPressEvent(event);
    }
}

void MessageDialog::MoveOnScreen(int x, int y) {
    const QPoint wanted(x, y);
    const QScreen* screen = QGuiApplication::screenAt(wanted);
    // The wanted point lies on no screen, so the parent's screen takes the message in.
    if (screen == nullptr) screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (screen == nullptr) {
        move(wanted);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = sizeHint();
    // QRect's right and bottom are the last pixels inside, hence the + 1. For an area from 0 to
    // 1919 and a length of 400, 1700 becomes 1520 and -30 becomes 0. If the message is longer than
    // the area, max wins and its left or top edge stays visible.
    const auto inside = [](int at, int length, int first, int last) {
        return std::max(first, std::min(at, last + 1 - length));
    };
    move(inside(x, size.width(), area.left(), area.right()),
         inside(y, size.height(), area.top(), area.bottom()));
}

}  // namespace kz::qt
