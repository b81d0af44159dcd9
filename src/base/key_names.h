#pragma once

// The name of a key number as the KEY CONFIG page shows it ("SPACE", "LCONTROL"), or
// nullptr for the numbers that have no name (and cannot be bound).
const char* KeyName(int keyNumber);
