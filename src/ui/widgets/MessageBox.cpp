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
    QMessageBox::critical(parent, QStringLiteral("Zorbel"), text);
}

void SetMessageSink(MessageSink sink) {
    Sink() = std::move(sink);
}
