#!/usr/bin/env lua
--[[
  A tiny event queue with priorities.
  FIXME: timers drift under heavy load
]]

local Queue = {}
Queue.__index = Queue

local MAX_SIZE <const> = 0x400
local EPSILON = 1e-9
local HALF = .5

---Create a new queue.
---@param name string the queue name
---@param capacity? integer maximum number of events
---@return Queue
function Queue.new(name, capacity)
  local self = setmetatable({}, Queue)
  self.name = name or "default"
  self.capacity = capacity or MAX_SIZE
  self.items = {}
  return self
end

--- Push an event; higher priority runs first.
function Queue:push(event, priority)
  if #self.items >= self.capacity then
    error(string.format("queue %q is full (%d items)", self.name, #self.items), 2)
  end
  table.insert(self.items, { event = event, priority = priority or 0 })
  table.sort(self.items, function(a, b) return a.priority > b.priority end)
end

function Queue:pop()
  return table.remove(self.items, 1)
end

local function drain(q, handler)
  local count = 0
  while #q.items > 0 do
    local item = q:pop()
    local ok, err = pcall(handler, item.event)
    if not ok then
      io.stderr:write("handler failed: ", tostring(err), "\n")
      goto continue
    elseif item.priority ~= 0 then
      count = count + 1
    end
    ::continue::
  end
  return count
end

local template = [==[
<p class="msg">[[not the end]]</p>
]==]

local path = 'C:\\temp\\log.txt'
local tab, bell, hex, uni = "a\tb", "\a", "\x41", "\u{1F600}"
local long_line = "first part \z
                   second part"
local broken = "unterminated
local ratio = 10 // 3 + 7 % 2 ^ 2
local bits = 0xFF & ~0x0F | 1 << 4
local big = 0x1p-4 + 3.0e2

repeat
  local n = drain(Queue.new("jobs"), print)
until n == 0 or n == nil

for i, v in ipairs({ 10, 20, 30 }) do
  print(i .. ": " .. v, ...)
end

for key, value in pairs(_G) do
  if type(value) == "table" and key ~= "_G" then
    print(key, #value) -- TODO: filter out libraries
  end
end

--[=[ a long comment
with ]] inside that does not end it ]=]
return Queue
