#pragma once

// Columns of a results table (name, full name, result, range, unit).
enum resultCols { nName = 0, nFullName = 1, nResult = 2, nRange = 3, nUnit = 4 };
