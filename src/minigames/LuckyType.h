#pragma once

// How good a gambling result was: picks its sound and its coin shower.
enum class LuckyType { No = 0, Small = 1, Medium = 2, Big = 3 };
