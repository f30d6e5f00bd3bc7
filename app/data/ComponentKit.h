// Helpers of the components that stored layouts make, for the data module and the windows alike:
// typed pointers to a layout's components, bound by name, and list lines that own their objects.
#pragma once

#include "classes/Component.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"

// Points Field at Owner's component Name; a layout without it (or with another class) is a
// fault of the program and raises EInvalidOperation.
template <class T>
void BindComponent(const TComponent* Owner, T*& Field, const char* Name) {
  Field = dynamic_cast<T*>(Owner->FindComponent(Name));
  if (!Field) throw EInvalidOperation(String("窗口布局中没有组件：") + Name);
}

// The same for a component that only some layouts of a class have: null without it.
template <class T>
void BindOptionalComponent(const TComponent* Owner, T*& Field, const char* Name) {
  Field = dynamic_cast<T*>(Owner->FindComponent(Name));
}

// Frees the objects of a list's lines and empties it, for lists whose lines own their objects.
void FreeItemObjects(TStrings* Items);
