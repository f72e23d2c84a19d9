#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hedgelight {

/// The named text fields of a form, in the order added. Nothing here sends one.
struct WebForm {
  std::vector<std::pair<std::string, std::string>> fields;

  void AddField(std::string name, std::string text) {
    fields.emplace_back(std::move(name), std::move(text));
  }
};

}  // namespace hedgelight
