import React, { useState, useMemo } from 'react';
import PropTypes from 'prop-types';
import { Checkbox } from './ui/Checkbox.jsx';

/** One row of the list; the label is editable in place. */
function TodoItem({ todo, onToggle, onRename }) {
  const [editing, setEditing] = useState(false);
  const className = `todo ${todo.done ? 'todo--done' : ''}`;

  if (editing) {
    return (
      <li className={className}>
        <input
          autoFocus
          defaultValue={todo.label}
          onBlur={(e) => { onRename(todo.id, e.target.value.trim()); setEditing(false); }}
          // Enter commits, Escape cancels.
          onKeyDown={(e) => e.key === 'Escape' && setEditing(false)}
        />
      </li>
    );
  }
  return (
    <li className={className} onDoubleClick={() => setEditing(true)}>
      <Checkbox checked={todo.done} onChange={() => onToggle(todo.id)} />
      <span title="Double-click to edit &amp; rename">{todo.label}</span>
    </li>
  );
}

TodoItem.propTypes = {
  todo: PropTypes.shape({ id: PropTypes.number, label: PropTypes.string }).isRequired,
  onToggle: PropTypes.func,
};

export default function TodoList({ initial = [] }) {
  const [todos, setTodos] = useState(initial);
  const [filter, setFilter] = useState('all');
  const visible = useMemo(
    () => todos.filter((t) => filter === 'all' || (filter === 'done') === t.done),
    [todos, filter],
  );
  const percent = todos.length ? Math.round(100 * todos.filter((t) => t.done).length / todos.length) : 0;

  const toggle = (id) => setTodos((list) => list.map((t) => (t.id === id ? { ...t, done: !t.done } : t)));
  const rename = (id, label) => setTodos((list) => list.map((t) => (t.id === id ? { ...t, label } : t)));

  return (
    <>
      <header>
        <h1>Things to do <small>({percent}% done)</small></h1>
        {/* Filters */}
        <nav aria-label="filters">
          {['all', 'open', 'done'].map((f) => (
            <button key={f} disabled={f === filter} onClick={() => setFilter(f)}>
              {f}
            </button>
          ))}
        </nav>
      </header>
      {visible.length > 0 ? (
        <ul className="todos">
          {visible.map((todo) => <TodoItem key={todo.id} todo={todo} onToggle={toggle} onRename={rename} />)}
        </ul>
      ) : (
        <p className='empty'>Nothing here &mdash; enjoy your day.</p>
      )}
      <footer>{todos.length < 100 && <span>{todos.length} items</span>}</footer>
    </>
  );
}
