import * as React from 'react';
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';

export interface SearchBoxProps<T> {
  items: readonly T[];
  label?: string;
  /** Renders one result; defaults to String(item). */
  render?: (item: T, index: number) => ReactNode;
  onPick(item: T): void;
}

type Status = 'idle' | 'searching' | { error: string };

const highlight = <T,>(text: string, query: string): ReactNode[] =>
  text.split(new RegExp(`(${query.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')})`, 'i')).map((part, i) =>
    i % 2 === 1 ? <mark key={i}>{part}</mark> : part,
  );

export function SearchBox<T extends { id: number; name: string }>({
  items,
  label = 'Search',
  render,
  onPick,
}: SearchBoxProps<T>): JSX.Element {
  const [query, setQuery] = useState<string>('');
  const [status, setStatus] = useState<Status>('idle');
  const input = useRef<HTMLInputElement>(null);
  const matches = items.filter((item) => item.name.toLowerCase().includes(query.toLowerCase()));

  useEffect(() => {
    if (query.length < 2) return;
    setStatus('searching');
    const timer = window.setTimeout(() => setStatus('idle'), 250);
    return () => clearTimeout(timer);
  }, [query]);

  const onKeyDown = useCallback(
    (event: React.KeyboardEvent<HTMLInputElement>) => {
      if (event.key === 'Enter' && matches.length > 0) onPick(matches[0]!);
    },
    [matches, onPick],
  );

  return (
    <div className="search-box" role="search">
      <label htmlFor="q">{label}</label>
      <input id="q" ref={input} value={query} onChange={(e) => setQuery(e.target.value)} onKeyDown={onKeyDown} />
      {typeof status === 'object' && <p className="error">{status.error}</p>}
      <ul>
        {matches.slice(0, 10).map((item, index) => (
          <li key={item.id} onClick={() => onPick(item)}>
            {render ? render(item, index) : highlight(item.name, query)}
          </li>
        ))}
      </ul>
      <small>{matches.length}/{items.length} shown</small>
    </div>
  );
}

export default SearchBox as <T extends { id: number; name: string }>(props: SearchBoxProps<T>) => JSX.Element;
