#pragma once
// Keyboard layout handles (HKL) and the ids the host speaks of them by: the low 32 bits as eight
// upper-case hexadecimal digits ("04190419").

#include <cstdint>
#include <string>
#include <vector>

namespace vantor::win32 {

std::string layoutIdOf(const void* layout);
// The installed layouts in the system's order.
std::vector<void*> installedLayoutHandles();
// The installed layout with this id; null when none has it.
void* installedLayoutOf(const std::string& id);
// The layout of the foreground window's thread; null when there is no foreground window.
void* foregroundLayout();

}  // namespace vantor::win32
