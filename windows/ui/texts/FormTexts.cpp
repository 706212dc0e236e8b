/*
 * Binds a form to ControlTexts by walking every target in the key table and then the start-up
 * captions, keeping only those that name this form's class. Each target goes to the form caption,
 * to a named control, or else to a popup-menu entry, and a setter is registered for it. Targets
 * with no fitting receiver, or whose receiver already holds text, are returned as unresolved. The
 * setters keep references to the form, its controls and its menu items, so these must outlive any
 * later ControlTexts::set that reaches them.
 */
#include "ui/texts/FormTexts.h"

#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/ListView.h"
#include "kit/PopupMenu.h"
#include "ui/texts/KeyTable.h"
#include "ui/texts/TextSinks.h"

namespace ui {

namespace {

// Null means the control cannot take this kind: Text needs an edit, the column kinds need a list
// view, and catalogue targets never bind to a control.
ControlTexts::Setter controlSetter(kit::Control& control, TargetKind kind) {
    switch (kind) {
    case TargetKind::Caption:
        return [&control](const std::string& text) { control.setCaption(text); };
    case TargetKind::Hint:
        return [&control](const std::string& text) { control.setHint(text); };
    case TargetKind::Text:
        if (auto* edit = dynamic_cast<kit::Edit*>(&control))
            return [edit](const std::string& text) { edit->setText(text); };
        return nullptr;
    case TargetKind::Column0:
    case TargetKind::Column1:
    case TargetKind::Column2:
        if (auto* list = dynamic_cast<kit::ListView*>(&control)) {
            // Column0, Column1 and Column2 give 0, 1 and 2, which relies on the three being
            // consecutive in TargetKind.
            const int column = static_cast<int>(kind) - static_cast<int>(TargetKind::Column0);
            return [list, column](const std::string& text) {
                // Checked when the text arrives rather than at bind time, so a list that has fewer
                // columns then simply ignores the text.
                if (column < static_cast<int>(list->columns().size()))
                    list->setColumnCaption(column, text);
            };
        }
        return nullptr;
    case TargetKind::Catalogue:
        return nullptr;
    }
    return nullptr;
}

// An entry of one of the form's popup menus, by name.
kit::MenuItem* findMenuItem(const kit::Form& form, const std::string& name) {
    // The first match wins, taken in the form's control order and then each menu's own search.
    for (kit::Control* control : form.controls())
        if (auto* menu = dynamic_cast<kit::PopupMenu*>(control))
            if (kit::MenuItem* item = menu->items().findByName(name)) return item;
    return nullptr;
}

// The text a control holds where the target would put its own: a window built with an
// English text the key table also carries holds two.
std::string heldText(const kit::Control& control, TargetKind kind) {
    switch (kind) {
    case TargetKind::Caption:
        return control.caption();
    case TargetKind::Hint:
        return control.hint();
    case TargetKind::Text:
        if (auto* edit = dynamic_cast<const kit::Edit*>(&control)) return edit->text();
        return {};
    case TargetKind::Column0:
    case TargetKind::Column1:
    case TargetKind::Column2:
        if (auto* list = dynamic_cast<const kit::ListView*>(&control)) {
            const auto column =
                static_cast<size_t>(static_cast<int>(kind) - static_cast<int>(TargetKind::Column0));
            if (column < list->columns().size()) return list->columns()[column].caption;
        }
        return {};
    case TargetKind::Catalogue:
        break;
    }
    return {};
}

// False when the target names this form but nothing on it can take the text, or the form
// already holds a text of its own there.
bool bindTarget(ControlTexts& texts, kit::Form& form, const TextTarget& target) {
    // Targets of other forms count as handled, so they are not reported for this form.
    if (target.form != form.className()) return true;
    if (target.control.empty()) {
        // The form caption is bound even when it already has one; the return value only reports
        // it. The setter then replaces that caption at once with any stored text.
        const bool ownText = !form.caption().empty();
        texts.bind(target.form, target.control, target.kind,
                   [&form](const std::string& text) { form.setCaption(text); });
        return !ownText;
    }
    kit::Control* control = form.findControl(std::string(target.control));
    if (!control) {
        kit::MenuItem* item = findMenuItem(form, std::string(target.control));
        // Menu entries take only captions, so any other kind on a name that is not a control is
        // unresolved.
        if (!item || target.kind != TargetKind::Caption) return false;
        const bool ownText = !item->caption().empty();
        texts.bind(target.form, target.control, target.kind,
                   [item](const std::string& text) { item->setCaption(text); });
        return !ownText;
    }
    auto setter = controlSetter(*control, target.kind);
    if (!setter) return false;
    // Binding goes ahead even when the control holds its own text, so a stored translation still
    // replaces it; false only flags the second source.
    const bool ownText = !heldText(*control, target.kind).empty();
    texts.bind(target.form, target.control, target.kind, std::move(setter));
    return !ownText;
}

} // namespace

std::vector<TextTarget> bindFormTexts(ControlTexts& texts, kit::Form& form) {
    std::vector<TextTarget> unresolved;
    // A target is pushed once for each time it occurs, so a target listed under two keys appears
    // twice.
    const auto bind = [&](const TextTarget& target) {
        if (!bindTarget(texts, form, target)) unresolved.push_back(target);
    };
    for (const auto& key : textKeys())
        for (const auto& target : key.targets)
            bind(target);
    // Start-up captions are checked after the key table, and only each pair's target is used.
    for (const auto& caption : startupCaptions())
        bind(caption.first);
    return unresolved;
}

} // namespace ui
