#pragma once

namespace ui {

// The keyboard a text field asks for. The desktop keyboard types anything; the kind is kept so
// screens state it and the shell may show it.
enum class KeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    DecimalPad,
};

// The caption of the keyboard's return key.
enum class ReturnKeyType { Default, Go, Next, Done, Search, Send, Join };

}  // namespace ui
