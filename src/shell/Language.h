#pragma once

// The two languages of every text table.
enum class Language { ru = 0, en = 1 };
