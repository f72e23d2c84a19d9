/*
 * Holds the enabled instance in one static reference, from which the static getters take the
 * button names, falling back to the constants when there is none.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace hedgelight {

/// While enabled, says which named buttons submit and cancel in menus.
class MenuButtons : public Component {
 public:
  static constexpr std::string_view kSubmit = "Submit";
  static constexpr std::string_view kCancel = "Cancel";

  std::string submitButton{kSubmit};
  std::string cancelButton{kCancel};

  static void Describe(TypeInfo<MenuButtons>& type);

  // The view looks into the component's own string, so use it before that string changes or goes
  // away.
  static std::string_view submit() { return current_ ? current_->submitButton : kSubmit; }
  static std::string_view cancel() { return current_ ? current_->cancelButton : kCancel; }

  void OnEnable() override { current_ = this; }
  void OnDisable() override;

 private:
  static inline Ref<MenuButtons> current_;
};

}  // namespace hedgelight
