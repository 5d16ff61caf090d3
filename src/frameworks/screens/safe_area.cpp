#include "frameworks/screens/safe_area.hpp"

DESCRIBE(Ostrel::UIFramework::Utils::SafeArea) {}
