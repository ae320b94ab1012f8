#pragma once

#include <string>
#include <vector>

namespace vivi::app::platform {

// The text of a text field, kept up to date with every change the user makes.
struct TextEditingController {
  std::string text;
};

// A text field with a label above it, writing what is typed into its
// controller.
struct TextField {
  TextEditingController* controller;
  std::string label;
  // Takes the keyboard focus when the dialog opens.
  bool autofocus = false;
  // Shows its text hidden, as a password field does.
  bool obscureText = false;
};

// A flat text button that closes its dialog with its result.
struct TextButton {
  std::string text;
  bool result;
};

// A modal dialog: a title, a column of text fields as tall as its content,
// and a row of buttons in the order given.
struct AlertDialog {
  std::string title;
  std::vector<TextField> content;
  std::vector<TextButton> actions;
};

}  // namespace vivi::app::platform
