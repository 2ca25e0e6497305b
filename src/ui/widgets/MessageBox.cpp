#include "ui/widgets/MessageBox.h"

#include <QMessageBox>

namespace {
MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}
} // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zorbel"), text, QMessageBox::Ok, parent);
    // The text names files and quotes them: never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SetMessageSink(MessageSink sink) {
    Sink() = std::move(sink);
}
