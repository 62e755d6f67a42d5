#pragma once
// What the library exports; everything else stays hidden.
#define CORVANE_EXPORT __attribute__((visibility("default")))
