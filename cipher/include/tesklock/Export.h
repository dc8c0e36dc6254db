#pragma once
// tesklock is built with hidden symbols; only what carries TESKLOCK_API is exported.
#if defined(_WIN32)
#define TESKLOCK_API __declspec(dllexport)
#else
#define TESKLOCK_API __attribute__((visibility("default")))
#endif
