#include "tesklock/TeskEncrypt.h"
