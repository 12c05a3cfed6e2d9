#pragma once

namespace kelm {

/// Makes the field tables of every registered component, every message of both protocols and every table
/// row, so that a record that repeats a field's name or JSON key stops the start of the program, with an
/// error naming the record and the key, rather than the first screen or reply that reads it. Once, at
/// start-up.
void DescribeEveryRecord();

} // namespace kelm
