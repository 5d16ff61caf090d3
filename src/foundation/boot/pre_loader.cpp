#include "foundation/boot/pre_loader.hpp"

DESCRIBE(PreLoader) {}
