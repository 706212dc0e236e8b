#include "app/MessageTextLink.h"

#include "app/Pathwise.h"

namespace message_text {

void show(Pathwise& app, const std::string& text, int kind) {
    app.forms->mesg2.showText(text, kind, true);
}

} // namespace message_text
