/*
 * Copies every field of another requirement; items, study and work stay shared.
 */
#include "economy/Requirement.h"

void Requirement::CopyFrom(const Requirement& other) { *this = other; }
