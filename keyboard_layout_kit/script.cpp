#include "keyboard_layout_kit/script.h"
