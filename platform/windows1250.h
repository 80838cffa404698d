#pragma once
// Windows-1250 <-> Unicode. Lists are bytes in Windows-1250; windows show them as text.
