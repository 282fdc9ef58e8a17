// In every test program, a log line telling of a hidden fault fails the test that caused it: a bus
// hearer that threw, a picture no sprite sheet holds, a clip class or frame label that does not
// exist. A test that means to cause one declares the line first with expectLogLine.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The starts of the lines that fail a test unless it expects them.
const std::vector<std::string>& faultLinePatterns();

// Lets log lines holding `text` pass for the rest of the running test (its SetUp, body and
// TearDown); the test fails if none such came by its end.
void expectLogLine(std::string text);

// Fails the running test for each expected line that has not come, and forgets the expectations
// (the watch calls it at the end of every test).
void checkExpectedLogLines();

}  // namespace testsupport
