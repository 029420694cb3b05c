/*
 * Keeps the sex being edited apart from the saved one, so that an edit can be undone, and fills a
 * pair of labels.
 */
#include "ui/ProfileParts.h"

#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr char SEX_BOY_NAME[] = "nan", SEX_GIRL_NAME[] = "nv";

}

REGISTER_COMPONENT(SexChange);
REGISTER_COMPONENT(SingleNameValue);

void SexChange::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprBg, sprSex);
    BIND_HANDLERS(bind, Change);
}

void SexChange::Init(std::string_view strSex) {
    if (strSex == "1" || strSex == "2") isBoy = strSex == "1";
    // Runs for unknown text too, so whatever sex is shown then becomes the saved one.
    SaveSucc();
}

void SexChange::CancelModify() {
    Show(savedIsBoy);
    ShowEditing(false);
}

void SexChange::SaveSucc() {
    savedIsBoy = isBoy;
    // Both values are equal now, so this only redraws the sprite and ends the editing.
    CancelModify();
}

void SexChange::Show(bool boy) {
    isBoy = boy;
    sprSex->SetSprite(boy ? SEX_BOY_NAME : SEX_GIRL_NAME);
}

void SexChange::ShowEditing(bool on) {
    SetActive(sprBg, on);
}

void SingleNameValue::Bind(Binder& bind) {
    BIND_FIELDS(bind, lbName, lbValue);
}

void SingleNameValue::Init(const std::string& name, const std::string& value) {
    lbName->SetText(name);
    lbValue->SetText(value);
}

}  // namespace tamsel
