#pragma once

namespace orvane {

// Whether the database engine can open a library at all (an in-memory one); start-up stops
// when it cannot.
bool DatabaseEngineUsable();

}  // namespace orvane
