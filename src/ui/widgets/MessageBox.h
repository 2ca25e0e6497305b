#pragma once
#include <QString>
#include <functional>

class QWidget;

// Every message of the program goes through here, so a test can read the
// messages instead of answering modal boxes.
void ShowErrorBox(QWidget* parent, const QString& text);
using MessageSink = std::function<void(const QString& text)>;
// An empty sink brings back the real box.
void SetMessageSink(MessageSink sink);
