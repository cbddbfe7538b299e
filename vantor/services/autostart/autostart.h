#pragma once
// The entry that starts the program when the user signs in. One implementation per desktop
// (an XDG autostart file on Linux).

namespace vantor {

class AutoStart {
public:
    virtual ~AutoStart() = default;
    virtual bool isEnabled() const = 0;
    // False when the entry could not be written or removed; the caller reads isEnabled() back.
    virtual bool setEnabled(bool enabled) = 0;
};

}  // namespace vantor
