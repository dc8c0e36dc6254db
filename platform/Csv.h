#pragma once
#include <istream>
#include <string>
#include <vector>

// Reads comma-separated rows (RFC 4180: fields with commas, quotes or line breaks
// are wrapped in double quotes, inner quotes doubled). Returns false at the end.
bool ReadCsvRow(std::istream& in, std::vector<std::string>& fields);

// Quotes a field for writing when it needs it.
std::string CsvField(const std::string& text);
