#pragma once

#include "platform/controls/control.h"
#include "platform/controls/keyboard.h"
#include "platform/messages/message_loop.h"
#include "platform/testkit/testkit.h"

#include <QString>

// Queues a burst of keys (a fast typist, a scanner) whole before the first is handled: each
// reaches whatever has the keyboard when its turn comes. Tab, Enter and Escape go as keys, the rest as
// characters.
inline void queueTyped(const QString& Keys) {
    for (QChar ch : Keys) {
        TMessageLoop::Instance().QueueCall([ch] {
            TWinControl* focused = FocusedControl();
            if (!focused) return;
            if (ch == QChar('\t')) keyPress(*focused, VK_TAB);
            else if (ch == QChar('\r')) keyPress(*focused, VK_RETURN);
            else if (ch == QChar(0x1B)) keyPress(*focused, VK_ESCAPE);
            else typeChar(*focused, ch);
        });
    }
}
